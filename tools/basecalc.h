#pragma once
// The number base calculator: two operands typed on a keypad in base 2, 8, 10
// or 16, rewritten in the new base when the base changes, and combined by
// arithmetic, power, remainder and logical operations. The window feeds it the
// focus and caret events of the two operand boxes and the clicks of its keys
// and options, and shows what it holds afterwards.
//
// The keypad always edits the active operand: the box that last received the
// focus. Each operand box remembers the caret and selection it had when it last
// lost the focus; a key types at that caret, replacing that selection, except
// that an operand holding only the "0" the window put there (what an empty or
// unreadable box becomes on a change of base or a compute) takes the first
// digit in place of the 0; a "0" the user typed stays a digit, also after a
// change of base or a compute. Base conversions and the operations go through
// the core's base routines (which show their own message boxes for what they
// cannot read).
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace qy {

enum class BaseOperation { Add, Subtract, Multiply, Divide, Power, Remainder, And, Or, Not, Xor, AndNot, OrNot };

class BaseCalculator {
public:
    // A box (1 or 2) that should take the focus with its caret at `caret`.
    struct FocusRequest {
        int box;
        int caret;
    };

    // The state when the window loads: base 2, "加" chosen, everything empty,
    // the first operand active.
    BaseCalculator();

    // Focus of the operand boxes (1 or 2).
    void gotFocus(int box);
    void lostFocus(int box, int selectionStart, int selectionLength);

    // The keypad.
    void digitKey(QChar digit); // "0".."9", "A".."F"
    void pointKey();
    void minusKey();
    void deleteKey();
    void clearKey();

    // The base options (2, 8, 10, 16) and the operation options.
    void chooseBase(int base);
    void chooseOperation(BaseOperation operation);
    // The compute button (and the click on the result heading).
    void compute();

    // What the window shows.
    const QString& operandText(int box) const { return box == 2 ? operand2_ : operand1_; }
    const QString& resultText() const { return result_; }
    const QString& noteText() const { return note_; } // lines joined by CR LF
    const QString& operationCaption() const { return operationCaption_; }
    bool firstOperandShown() const { return operation_ != BaseOperation::Not; }
    bool lengthNoteShown() const { return lengthNoteShown_; }
    const QString& lengthNote() const { return lengthNote_; }
    bool digitEnabled(QChar digit) const;
    int currentBase() const { return currentBase_; }
    int previousBase() const { return previousBase_; }
    BaseOperation operation() const { return operation_; }
    bool secondOperandActive() const { return secondOperandActive_; }
    int savedCaret(int box) const { return box == 2 ? savedStart2_ : savedStart1_; }
    int savedSelection(int box) const { return box == 2 ? savedLength2_ : savedLength1_; }
    // The focus move the last action asked for, once.
    std::optional<FocusRequest> takeFocusRequest();

private:
    QString& activeText() { return secondOperandActive_ ? operand2_ : operand1_; }
    int& activeStart() { return secondOperandActive_ ? savedStart2_ : savedStart1_; }
    int& activeLength() { return secondOperandActive_ ? savedLength2_ : savedLength1_; }
    int activeBox() const { return secondOperandActive_ ? 2 : 1; }
    void focusActive() { focus_ = FocusRequest{activeBox(), activeStart()}; }
    // The left and right parts of the active text around the saved caret and
    // selection (a caret beyond the text is first brought back to its end).
    void splitActive(QString& left, QString& right);
    bool activeIsStartingZero();
    // Which operands hold a "0" that the window put there, after a change of
    // base or a compute: one that is "0" now and was not before (`before1`,
    // `before2`: an empty box, or a text read as 0), or one that held such a
    // "0" already. A "0" the user typed stays a digit through both.
    void notePlacedZeros(const QString& before1, const QString& before2);
    void forgetPlacedZero();
    bool caretBeforeSign();
    bool refusedAsTooLong();
    void typeCharacter(const QString& left, QChar c, const QString& right);
    QString convertOperand(const QString& text, int from, int to) const;
    // The compute's steps 3 to 5: reading, operating, writing; throws when the
    // window's own arithmetic fails.
    void computeSteps();

    QString operand1_, operand2_, result_, note_;
    QString operationCaption_;
    QString lengthNote_;
    bool lengthNoteShown_ = false;
    bool secondOperandActive_ = false;
    bool placedZero1_ = false, placedZero2_ = false;
    int savedStart1_ = 0, savedLength1_ = 0, savedStart2_ = 0, savedLength2_ = 0;
    int currentBase_ = 2;
    int previousBase_ = 2;
    BaseOperation operation_ = BaseOperation::Add;
    std::optional<FocusRequest> focus_;
};

// The reading of a base-10 operand (1 or 2) in a compute: empty when it reads
// as a number (ReadNumber) that a 28-digit decimal holds, else the result box's
// message naming it ("第一个数“-”不是一个数，请修改后再计算。", "…“1e30”超出了
// 数值范围…"). The compute takes the operand's value from the same reading.
QString DecimalOperandRefusal(int box, QStringView text);

// The note of a base (2, 8, 10, 16).
QString BaseNote(int base);
// The note of a logical operation, lines joined by CR LF; empty for the others.
QString LogicalOperationNote(BaseOperation operation);
// The caption of the operation heading ("加法 +", "与 And" …).
QString BaseOperationCaption(BaseOperation operation);
// The option caption ("加", "减" …).
QString BaseOperationName(BaseOperation operation);

} // namespace qy
