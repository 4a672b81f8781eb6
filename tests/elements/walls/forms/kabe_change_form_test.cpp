// "壁仕様変更": its boxes take digits only, as the keyboard types into them, and its picture.
#include "elements/walls/forms/kabe_change_form.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using platform::KeyAction;

// Backspace, Enter, the blank, a digit, a full-width digit, minus, point, a letter.
TEST(KabeChangeForm, TheBoxesRuleTakesDigitsAndDropsTheRest) {
    constexpr KeyAction A = KeyAction::Accept, D = KeyAction::Discard, B = KeyAction::DiscardWithBeep;
    const std::vector<char32_t> keys = {8, 13, ' ', '7', 0xFF17, '-', '.', 'a'};
    const std::vector<KeyAction> expected = {A, A, A, A, A, D, D, B};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(walls::KabeChangeKey(keys[i]), expected[i]) << uint32_t(keys[i]);
}

TEST(KabeChangeForm, BoxesTakeDigitsOnly) {
    testing_support::WidgetApp app;
    walls::KabeChangeForm form;
    for (int i = 0; i < 3; ++i) {
        for (const QChar c : QString("1.5-0%")) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, c);
            QApplication::sendEvent(form.Text(i), &press);
            QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, c);
            QApplication::sendEvent(form.Text(i), &release);
        }
        EXPECT_EQ(form.Text(i)->text(), "150") << i;
    }
    form.show();
    EXPECT_TRUE(testing_support::MatchesPicture(form.grab().toImage(),
                                                "elements/walls/pictures/kabe_change_form.png", {16, 8}));
}

}  // namespace
