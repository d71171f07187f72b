// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/buttons.h"
#include "platform/retry.h"
#include "tests/support/doubles.h"

#include <gtest/gtest.h>

// Runs the picture retry on a button while the test doubles make a set number of picture
// operations fail and record the messages shown. Each failed attempt uses up one queued failure
// and reports the place name passed in.
TEST(PictureRetry, reportsEachFailureByItsPlaceAndTriesAgain) {
    TTestDoubles scope;
    TBitBtn button;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    scope.pictureFaults.FailNext(2);
    RetryPictureThenPassErrorOn(QStringLiteral("AssignButton"), [&] { button.SetGlyph(picture); });
    EXPECT_TRUE(button.HasGlyph());
    EXPECT_EQ(scope.dialogs.Messages(), QStringList({"AssignButton", "AssignButton"}));
}

TEST(PictureRetry, givesUpAfterSixAttemptsAndPassesTheErrorOn) {
    TTestDoubles scope;
    TBitBtn button;
    scope.pictureFaults.FailNext(10);
    EXPECT_THROW(RetryPictureThenPassErrorOn(QStringLiteral("UpdateTrackBar 1"),
                                             [&] { button.ClearGlyph(); }),
                 EPictureError);
    EXPECT_EQ(scope.dialogs.Messages().size(), 6);
    // Six attempts used six of the ten failures, so no seventh was made.
    EXPECT_EQ(scope.pictureFaults.Pending(), 4);
}
