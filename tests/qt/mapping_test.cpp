// The pure mappings at the boundary: keys, fonts, dialog filters, text encoding.

#include <gtest/gtest.h>

#include "platform/qt/font_mapping.h"
#include "platform/qt/key_mapping.h"
#include "platform/qt/open_file_dialog.h"
#include "platform/qt/qt_text.h"

namespace qt_host {
namespace {

// Each row gives a Qt key, the modifiers it comes with and the expected code. The keypad modifier
// picks a different code for the same Qt key: 0 is 48 on the main row and 96 on the keypad, where
// 7 is 96 + 7 = 103. Keypad comma and period share 110. A shifted symbol maps back to the key that
// types it, so the exclamation mark gives the code of '1', 49. Keys without a code give 0.
TEST(KeyMappingTest, QtKeysGetTheirVirtualKeyCodes) {
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Escape, none, 27},
        {Qt::Key_F1, none, 112},
        {Qt::Key_F12, none, 123},
        {Qt::Key_Tab, none, 9},
        {Qt::Key_Backtab, none, 9},
        {Qt::Key_Return, none, 13},
        {Qt::Key_Enter, keypad, 13},
        {Qt::Key_Space, none, 32},
        {Qt::Key_Backspace, none, 8},
        {Qt::Key_Delete, none, 46},
        {Qt::Key_Home, none, 36},
        {Qt::Key_End, none, 35},
        {Qt::Key_Left, none, 37},
        {Qt::Key_Up, none, 38},
        {Qt::Key_Right, none, 39},
        {Qt::Key_Down, none, 40},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_Z, none, 90},
        {Qt::Key_0, none, 48},
        {Qt::Key_9, none, 57},
        {Qt::Key_0, keypad, 96},
        {Qt::Key_7, keypad, 103},
        {Qt::Key_Shift, none, 16},
        {Qt::Key_Control, none, 17},
        {Qt::Key_Alt, none, 18},
        {Qt::Key_Comma, none, 188},
        {Qt::Key_Period, none, 190},
        {Qt::Key_Comma, keypad, 110},
        {Qt::Key_Period, keypad, 110},
        {Qt::Key_Minus, keypad, 109},
        {Qt::Key_Plus, none, 187},
        {Qt::Key_Plus, keypad, 107},
        {Qt::Key_Exclam, none, '1'},
        {Qt::Key_Eacute, none, 0},
        {Qt::Key_unknown, none, 0},
    };
    for (const auto& each : cases) {
        // A failing row is named by its Qt key in hexadecimal, the form in which Qt's header lists
        // the values.
        EXPECT_EQ(VirtualKey(each.qtKey, each.modifiers), each.code) << std::hex << each.qtKey;
    }
}

// The modifiers passed with a modifier key's own event can describe the state before it, so the
// key itself decides its flag: a Shift press counts as held without ShiftModifier, and a Shift
// release as not held despite it. The flags stand in the order Shift, Control, Alt.
TEST(KeyMappingTest, AModifierKeyIsHeldInItsPressAndReleasedInItsRelease) {
    EXPECT_EQ(KeyShiftState(Qt::Key_Shift, true, Qt::NoModifier),
              (toolkit::ShiftState{true, false, false}));
    EXPECT_EQ(KeyShiftState(Qt::Key_Shift, false, Qt::ShiftModifier), (toolkit::ShiftState{}));
    // Only the flag of the pressed key is forced; the Shift already held is kept.
    EXPECT_EQ(KeyShiftState(Qt::Key_Control, true, Qt::ShiftModifier),
              (toolkit::ShiftState{true, true, false}));
    EXPECT_EQ(KeyShiftState(Qt::Key_Alt, false, Qt::AltModifier), (toolkit::ShiftState{}));
    // Backtab is what Qt reports for Shift+Tab, so it implies Shift even when the modifiers do not
    // say so.
    EXPECT_EQ(KeyShiftState(Qt::Key_Backtab, true, Qt::NoModifier),
              (toolkit::ShiftState{true, false, false}));
    EXPECT_EQ(KeyShiftState(Qt::Key_X, true, Qt::AltModifier | Qt::ControlModifier),
              (toolkit::ShiftState{false, true, true}));
}

TEST(KeyMappingTest, MouseButtons) {
    EXPECT_EQ(MouseButtonOf(Qt::LeftButton), toolkit::MouseButton::Left);
    EXPECT_EQ(MouseButtonOf(Qt::RightButton), toolkit::MouseButton::Right);
    EXPECT_EQ(MouseButtonOf(Qt::MiddleButton), toolkit::MouseButton::Middle);
    // A button the model has no value for gives no button at all, rather than being taken for one
    // of the three.
    EXPECT_EQ(MouseButtonOf(Qt::BackButton), std::nullopt);
}

// Families of equal metrics keep text as wide as it was in the Windows typeface. Arial Narrow has
// its own target, so a match on the leading "Arial" would be wrong.
TEST(FontMappingTest, WindowsTypefacesMapOntoMetricCompatibleFamilies) {
    EXPECT_EQ(FontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(FontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(FontFamily("Arial Narrow"), "Liberation Sans Narrow");
    EXPECT_EQ(FontFamily("Courier New"), "Liberation Mono");
    // A family without a mapping passes through unchanged.
    EXPECT_EQ(FontFamily("DejaVu Serif"), "DejaVu Serif");
}

// The bar separates descriptions and patterns in turn, and each pair becomes one Qt filter with
// the patterns in brackets.
TEST(OpenDialogFilterTest, PairsBecomeQtNameFilters) {
    EXPECT_EQ(NameFilters("Calculations|*.crt|All files|*.*"),
              QStringList({"Calculations (*.crt)", "All files (*.*)"}));
    // Several patterns are separated by semicolons in the model and by blanks in Qt.
    EXPECT_EQ(NameFilters("Pictures|*.bmp;*.png"), QStringList({"Pictures (*.bmp *.png)"}));
    EXPECT_TRUE(NameFilters("").isEmpty());
}

// Byte 0x80 tells Windows-1252 from Latin-1: it is the euro sign in the first and a control
// character in the second.
TEST(QtTextTest, Windows1252BytesAreUnicodeOnScreenAndBack) {
    EXPECT_EQ(ToQt("caf\xE9 \x80"), QString::fromUtf8("café €"));
    EXPECT_EQ(ToModel(QString::fromUtf8("café €")), "caf\xE9 \x80");
    // A character outside the code page becomes one question mark. The emoji takes two UTF-16
    // units in a QString but still gives a single mark, hence two in all.
    EXPECT_EQ(ToModel(QString::fromUtf8("ж😀")), "??");
}

// A final line end survives the conversion, and none is added to text that lacks one.
TEST(QtTextTest, LineEndsAreCrLfInTheModelAndLfOnScreen) {
    EXPECT_EQ(LinesToQt("one\r\ntwo\r\n"), "one\ntwo\n");
    EXPECT_EQ(LinesToModel("one\ntwo"), "one\r\ntwo");
}

}  // namespace
}  // namespace qt_host
