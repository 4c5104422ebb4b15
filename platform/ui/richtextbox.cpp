#include "platform/ui/richtextbox.h"

#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/gbk.h"
#include "platform/host.h"
#include "platform/ui/rtf.h"

namespace qy {

namespace {
QString PlainSeparators(QString t)
{
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// A stretch of the document with one format.
struct Stretch {
    int start, end;
    QTextCharFormat format;
};

QList<Stretch> StretchesBetween(const QTextDocument* doc, int start, int end)
{
    QList<Stretch> out;
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int fs = f.position(), fe = fs + f.length();
            if (fe <= start || fs >= end)
                continue;
            out.append({qMax(fs, start), qMin(fe, end), f.charFormat()});
        }
    return out;
}


// Longest stretch of text without a place to break a line (a blank or a Chinese
// character) that the box wraps at word boundaries; a longer one would take the
// layout a long time to break, so such a document wraps anywhere.
constexpr qsizetype kLongestWord = 1000;

bool BreaksLine(QChar c)
{
    const char16_t u = c.unicode();
    return c.isSpace() || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasVeryLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = BreaksLine(c) ? 0 : run + 1;
        if (run > kLongestWord)
            return true;
    }
    return false;
}

// Loading replaces what the box held: it is no step the user can undo.
class NoUndo {
public:
    explicit NoUndo(QTextDocument* d) : d_(d), was_(d->isUndoRedoEnabled()) { d_->setUndoRedoEnabled(false); }
    ~NoUndo() { d_->setUndoRedoEnabled(was_); }

private:
    QTextDocument* d_;
    bool was_;
};

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

QString RichTextBox::TooLargeMessage(const QString& name)
{
    return QStringLiteral("文档太大，不能在此显示：%1\n文本框最多显示 %2 个字符、%3 个段落、%4 处格式变化，"
                          "文件不超过 %5 MB。")
        .arg(name.isEmpty() ? QStringLiteral("（文本）") : name)
        .arg(kRichTextMaxCharacters)
        .arg(kRichTextMaxParagraphs)
        .arg(kRichTextMaxRuns)
        .arg(MaxFileBytes / (1024 * 1024));
}

bool RichTextBox::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() > MaxFileBytes) {
        setPlainText(TooLargeMessage(path));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    return load(bytes, path);
}

void RichTextBox::setPlainTextSized(const QString& text, qreal pointSize)
{
    QFont f = font();
    f.setPointSizeF(pointSize);
    document()->setDefaultFont(f);
    clear();
    QTextCharFormat cf;
    cf.setFontPointSize(pointSize);
    setCurrentCharFormat(cf);
    QTextCursor c(document());
    c.insertText(text, cf);
    moveCursor(QTextCursor::Start);
}

QByteArray RichTextBox::textRtf() const
{
    return WriteRtf(document());
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    load(rtf, QString());
}

bool RichTextBox::load(const QByteArray& bytes, const QString& name)
{
    bool tooLarge = false;
    {
        NoUndo noUndo(document());
        if (!ReadRtf(bytes, document(), &tooLarge) && !tooLarge) {
            const QString text = DecodeGbk(bytes);
            tooLarge = text.size() > kRichTextMaxCharacters
                    || text.count(QLatin1Char('\n')) >= kRichTextMaxParagraphs;
            if (!tooLarge)
                setPlainText(text);
        }
        if (tooLarge)
            setPlainText(TooLargeMessage(name));
    }
    setWordWrapMode(HasVeryLongWord(document()->toPlainText()) ? QTextOption::WrapAnywhere
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    moveCursor(QTextCursor::Start); // a document is read from its beginning
    return !tooLarge;
}

QString RichTextBox::text() const
{
    return toPlainText();
}

void RichTextBox::setText(const QString& text)
{
    if (text.isEmpty())
        clear();
    else
        setPlainText(text);
}

int RichTextBox::characterCount() const
{
    return document()->characterCount() - 1; // without the closing paragraph mark
}

int RichTextBox::room() const
{
    return maxLength_ - (characterCount() - selLength());
}

QString RichTextBox::selText() const
{
    return PlainSeparators(textCursor().selectedText());
}

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, position, characterCount()));
    setTextCursor(c);
}

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(start, start + qMax(length, 0), characterCount()), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

template <class T>
std::optional<T> RichTextBox::common(const std::function<T(const QTextCharFormat&)>& read) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return read(currentCharFormat());
    std::optional<T> value;
    for (const Stretch& s : StretchesBetween(document(), c.selectionStart(), c.selectionEnd())) {
        const T v = read(s.format);
        if (value && *value != v)
            return std::nullopt;
        value = v;
    }
    return value;
}

void RichTextBox::change(const std::function<void(QTextCharFormat&)>& edit)
{
    QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        QTextCharFormat f = currentCharFormat();
        edit(f);
        setCurrentCharFormat(f);
        return;
    }
    // Each stretch keeps what the change leaves alone (sizes for an offset, and so on).
    const QList<Stretch> stretches = StretchesBetween(document(), c.selectionStart(), c.selectionEnd());
    QTextCursor w(document());
    w.beginEditBlock();
    for (const Stretch& s : stretches) {
        QTextCharFormat f = s.format;
        edit(f);
        w.setPosition(s.start);
        w.setPosition(s.end, QTextCursor::KeepAnchor);
        w.setCharFormat(f);
    }
    w.endEditBlock();
}

std::optional<QString> RichTextBox::selFontName() const
{
    const QString fallback = document()->defaultFont().family();
    return common<QString>([&](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? fallback : families.first();
    });
}

void RichTextBox::setSelFontName(const QString& family)
{
    change([&](QTextCharFormat& f) { f.setFontFamilies({family}); });
}

std::optional<double> RichTextBox::selFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    return common<double>([&](const QTextCharFormat& f) { return f.fontPointSize() > 0 ? f.fontPointSize() : fallback; });
}

void RichTextBox::setSelFontSize(double points)
{
    change([&](QTextCharFormat& f) {
        f.setFontPointSize(points);
        SetCharOffsetTwips(f, CharOffsetTwips(f)); // its share of the new size
    });
}

std::optional<int> RichTextBox::selCharOffset() const
{
    return common<int>([](const QTextCharFormat& f) { return CharOffsetTwips(f); });
}

void RichTextBox::setSelCharOffset(int twips)
{
    const double fallback = document()->defaultFont().pointSizeF();
    change([&](QTextCharFormat& f) {
        if (f.fontPointSize() <= 0)
            f.setFontPointSize(fallback);
        SetCharOffsetTwips(f, twips);
    });
}

std::optional<QColor> RichTextBox::selColor() const
{
    const QColor fallback = palette().color(QPalette::Text);
    return common<QColor>([&](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : fallback;
    });
}

void RichTextBox::setSelColor(const QColor& colour)
{
    change([&](QTextCharFormat& f) { f.setForeground(colour); });
}

std::optional<bool> RichTextBox::selBold() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}

void RichTextBox::setSelBold(bool on)
{
    change([&](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

std::optional<bool> RichTextBox::selItalic() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    change([&](QTextCharFormat& f) { f.setFontItalic(on); });
}

std::optional<bool> RichTextBox::selUnderline() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    change([&](QTextCharFormat& f) { f.setFontUnderline(on); });
}

bool RichTextBox::takeFocus()
{
    if (!isVisible())
        return false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

void RichTextBox::makeTransparent()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    if (maxLength_ > 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        QString t = newLine ? QStringLiteral("\n") : event->text();
        const bool adds = newLine || (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\t')));
        if (adds) {
            const int r = room();
            if (r <= 0) {
                event->accept();
                return;
            }
            if (t.size() > r) {
                setSelText(t.left(r));
                event->accept();
                ShowMessage(TypedCutMessage(int(t.size()), maxLength_, r), QStringLiteral("输入的文字太长："));
                return;
            }
        }
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (maxLength_ > 0 && !event->commitString().isEmpty()) {
        const int r = qMax(room(), 0);
        if (event->commitString().size() > r) {
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(event->commitString().left(r), event->replacementStart(), event->replacementLength());
            QTextEdit::inputMethodEvent(&cut);
            event->accept();
            ShowMessage(TypedCutMessage(int(event->commitString().size()), maxLength_, r),
                        QStringLiteral("输入的文字太长："));
            return;
        }
    }
    QTextEdit::inputMethodEvent(event);
}

QString RichTextBox::PasteCutMessage(int pasted, int maxLength, int kept)
{
    return QStringLiteral("粘贴的内容有 %1 个字符，此栏最多只能有 %2 个字符，").arg(pasted).arg(maxLength)
         + (kept > 0 ? QStringLiteral("只保留了粘贴内容的前 %1 个字符。").arg(kept)
                     : QStringLiteral("此栏已满，没有粘贴。"));
}

QString RichTextBox::TypedCutMessage(int typed, int maxLength, int kept)
{
    return QStringLiteral("输入的文字有 %1 个字符，此栏最多只能有 %2 个字符，").arg(typed).arg(maxLength)
         + (kept > 0 ? QStringLiteral("只保留了前 %1 个字符。").arg(kept) : QStringLiteral("此栏已满，没有输入。"));
}

QString RichTextBox::PasteNotKeptMessage(const QStringList& parts)
{
    return QStringLiteral("粘贴的内容中，以下部分保存后不能保留：\r\n    ") + parts.join(QStringLiteral("\r\n    "))
         + QStringLiteral("\r\n其余的文字、格式、表格和图片都会保存。");
}

// A paste or drop keeps its formats, tables and pictures; beyond the box's
// limit it keeps what fits and says so, and it says what of it the box's RTF
// will not keep.
void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    const QStringList before = RtfWillNotKeep(document());
    const int room = maxLength_ > 0 ? qMax(this->room(), 0) : -1;
    const int start = textCursor().selectionStart();
    const int others = characterCount() - selLength();
    QTextEdit::insertFromMimeData(source);
    const int pasted = characterCount() - others;
    if (room >= 0 && pasted > room) {
        QTextCursor c = textCursor(); // behind the pasted content
        const int end = c.position();
        c.setPosition(start + room);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        setTextCursor(c);
        ShowMessage(PasteCutMessage(pasted, maxLength_, room), QStringLiteral("粘贴的内容太长："));
    }
    QStringList lost = RtfWillNotKeep(document());
    lost.removeIf([&before](const QString& part) { return before.contains(part); });
    if (!lost.isEmpty())
        ShowMessage(PasteNotKeptMessage(lost), QStringLiteral("粘贴："));
}

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    Q_EMIT lostFocus();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    Q_EMIT clicked();
}

} // namespace qy
