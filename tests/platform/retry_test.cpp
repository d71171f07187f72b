#include "platform/buttons.h"
#include "platform/retry.h"

#include <gtest/gtest.h>

namespace {
struct ScriptedScope {
    ScriptedScope() {
        PictureFaults::Reset();
        SetDialogs(&dialogs);
    }
    ~ScriptedScope() {
        PictureFaults::Reset();
        SetDialogs(nullptr);
    }
    ScriptedDialogs dialogs;
};
} // namespace

TEST(PictureRetry, reportsEachFailureByItsPlaceAndTriesAgain) {
    ScriptedScope scope;
    TBitBtn button;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    PictureFaults::FailNext(2);
    RetryPicture(QStringLiteral("AssignButton"), [&] { button.SetGlyph(picture); });
    EXPECT_TRUE(button.HasGlyph());
    EXPECT_EQ(scope.dialogs.Messages(), QStringList({"AssignButton", "AssignButton"}));
}

TEST(PictureRetry, givesUpAfterSixAttemptsAndPassesTheErrorOn) {
    ScriptedScope scope;
    TBitBtn button;
    PictureFaults::FailNext(10);
    EXPECT_THROW(RetryPicture(QStringLiteral("UpdateTrackBar 1"), [&] { button.ClearGlyph(); }),
                 EPictureError);
    EXPECT_EQ(scope.dialogs.Messages().size(), 6);
    EXPECT_EQ(PictureFaults::Pending(), 4);
}
