#include "platform/application.h"

#include "platform/dialogs.h"

namespace {
int reportedErrors = 0;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    } catch (...) {
        HandleException(std::runtime_error("Unknown error"));
    }
    return true;
}

void TApplication::HandleException(const std::exception &error) {
    ++reportedErrors;
    Dialogs().ShowMessage(QString::fromUtf8(error.what()));
}

int TApplication::ReportedErrors() {
    return reportedErrors;
}
