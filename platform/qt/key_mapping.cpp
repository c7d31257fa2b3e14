/*
 * Translates Qt keys, modifiers and mouse buttons into the codes and types the model uses. Key
 * codes come from arithmetic where Qt's keys run in unbroken sequences (letters, digits, function
 * keys) and from two tables otherwise, the keypad's being consulted before the general one. No
 * state is kept, so each answer follows from the arguments alone. A key without a code gives 0 and
 * a mouse button without a counterpart gives an empty optional.
 */
#include "platform/qt/key_mapping.h"

#include <span>
#include <utility>

namespace qt_host {

namespace {

// Virtual key codes of the keys that are neither letters, digits nor function keys. The
// punctuation keys carry the codes of their place on a US keyboard, shifted or not.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},        {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},           {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},         {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},        {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},          {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145},
    {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},   {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},        {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},       {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},   {Qt::Key_QuoteDbl, 222},
};

// The keypad's own codes; its other keys (Enter, the arrows when Num Lock is off) are
// those of the main keyboard.
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

constexpr int kKeypadDigitZero = 96;
// F1 to F24 take 112 to 135 in sequence, so F5 is 112 + 4 = 116.
constexpr int kFunctionKeyOne = 112;

// The first match wins; 0 can stand for no match because neither table holds it as a code.
int Lookup(std::span<const std::pair<int, int>> table, int qtKey) {
    for (const auto& [key, code] : table) {
        if (key == qtKey) {
            return code;
        }
    }
    return 0;
}

}  // namespace

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    // The keypad flag decides the base: 5 is '0' + 5 = 53 on the main row and 96 + 5 = 101 on the
    // keypad.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return (keypad ? kKeypadDigitZero : '0') + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return kFunctionKeyOne + (qtKey - Qt::Key_F1);
    }
    // A keypad key missing from the keypad table falls through to the main one: keypad * is 106,
    // while keypad Enter misses here and gets 13 below.
    if (keypad) {
        if (const int code = Lookup(kKeypadKeys, qtKey)) {
            return code;
        }
    }
    return Lookup(kKeys, qtKey);
}

toolkit::ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// Starts from the event's modifiers and then overrules the one that the key itself stands for, so
// the result does not depend on whether Qt counts that key in its own event. Releasing Shift with
// Control held gives shift false and ctrl true.
toolkit::ShiftState KeyShiftState(int qtKey, bool press, Qt::KeyboardModifiers modifiers) {
    toolkit::ShiftState state = ShiftStateOf(modifiers);
    switch (qtKey) {
        case Qt::Key_Shift:
            state.shift = press;
            break;
        case Qt::Key_Control:
            state.ctrl = press;
            break;
        case Qt::Key_Alt:
            state.alt = press;
            break;
        // Qt reports Shift+Tab as this key and VirtualKey gives it Tab's code, 9, so the shift
        // state is what tells the two apart.
        case Qt::Key_Backtab:
            state.shift = true;
            break;
        default:
            break;
    }
    return state;
}

// For further buttons, such as back and forward, the result is empty and
// FormWindow::mousePressEvent reports no press to the model.
std::optional<toolkit::MouseButton> MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return toolkit::MouseButton::Left;
        case Qt::RightButton:
            return toolkit::MouseButton::Right;
        case Qt::MiddleButton:
            return toolkit::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace qt_host
