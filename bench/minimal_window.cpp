// The smallest Qt Widgets program with a window: the floor against which the game's start-up
// time and memory are read.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("OrbMinimalWindow"));
    window.resize(456, 532);
    window.show();
    return QApplication::exec();
}
