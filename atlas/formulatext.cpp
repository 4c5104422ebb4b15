#include "atlas/formulatext.h"

#include "atlas/pageinputs.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "core/formulatidy.h"
#include "platform/text.h"

namespace qy {
namespace {

const QString kCheck = QStringLiteral("检验");
const QString kToCorrect = QStringLiteral("请修改");
const QString kDecimals = QStringLiteral("小数");

QString Where(const QString& file, int line)
{
    return QStringLiteral("%1:%2: ").arg(file).arg(line);
}

// "X=30; Y=45; U=1, 2, 3; 小数=4 => A = 1; B = 2"
std::optional<FormulaCheck> ParseCheck(const QString& value, QString* why)
{
    const int arrow = value.indexOf(QStringLiteral("=>"));
    if (arrow < 0) {
        *why = QStringLiteral("a check needs \"=>\" before its expected output");
        return std::nullopt;
    }
    FormulaCheck check;
    check.expected = value.mid(arrow + 2).trimmed();
    if (check.expected.isEmpty()) {
        *why = QStringLiteral("a check without an expected output");
        return std::nullopt;
    }
    for (const QString& part : value.left(arrow).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty())
            continue;
        const int eq = part.indexOf(QLatin1Char('='));
        const QString name = part.left(eq).trimmed();
        const QString text = part.mid(eq + 1).trimmed();
        if (eq < 0 || name.isEmpty()) {
            *why = QStringLiteral("a check input is \"letter=value\": %1").arg(part.trimmed());
            return std::nullopt;
        }
        if (name == kDecimals) {
            bool ok = false;
            check.decimals = text.toInt(&ok);
            if (!ok || check.decimals < 0 || check.decimals > 26) {
                *why = QStringLiteral("小数 is 0..26");
                return std::nullopt;
            }
            continue;
        }
        int row = 0;
        for (int r = 1; r <= kRowCount; ++r)
            if (name.size() == 1 && name.at(0).toUpper() == RowVariable(r))
                row = r;
        if (row == 0) {
            *why = QStringLiteral("no parameter row binds %1").arg(name);
            return std::nullopt;
        }
        check.rows[row - 1] = text;
    }
    return check;
}

struct ShortColumn {
    const char* name;
    int low, high;
    short FormulaRecord::*field;
};

} // namespace

bool FormulaSource::has(const QString& column) const
{
    for (const auto& f : fields)
        if (f.first == column)
            return true;
    return false;
}

QString FormulaSource::value(const QString& column) const
{
    for (const auto& f : fields)
        if (f.first == column)
            return f.second;
    return {};
}

bool IsRtfColumnName(const QString& column)
{
    const int c = int(FormulaColumnNames().indexOf(column));
    return c == FcFormula1Text || c == FcFormula2Text || c == FcResultUnit || c >= FcParameterName1;
}

bool IsPictureColumnName(const QString& column)
{
    const int c = int(FormulaColumnNames().indexOf(column));
    return c == FcFormula1Picture || c == FcFormula2Picture;
}

QList<FormulaSource> ParseFormulaText(const QString& text, const QString& fileName, QStringList& errors)
{
    QList<FormulaSource> out;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    const QStringList& columns = FormulaColumnNames();
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            FormulaSource s;
            s.line = lineNo;
            s.id = line.mid(1, line.size() - 2).trimmed();
            if (s.id.isEmpty() || s.id.size() > kMaxFormulaIdLength)
                errors << Where(fileName, lineNo) + QStringLiteral("an ID of 1 to 20 characters");
            for (const FormulaSource& o : out)
                if (o.id == s.id)
                    errors << Where(fileName, lineNo) + QStringLiteral("%1 is there twice").arg(s.id);
            out << s;
            continue;
        }
        if (out.isEmpty()) {
            errors << Where(fileName, lineNo) + QStringLiteral("text before the first [ID]");
            continue;
        }
        QString key, value;
        if (line.endsWith(QStringLiteral("<<"))) {
            key = line.chopped(2).trimmed();
            QStringList body;
            int j = i + 1;
            while (j < lines.size() && lines[j].trimmed() != QStringLiteral(">>"))
                body << lines[j++];
            if (j >= lines.size())
                errors << Where(fileName, lineNo) + QStringLiteral("%1 << is not closed by >>").arg(key);
            i = j;
            value = body.join(QLatin1Char('\n'));
        } else {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq < 0) {
                errors << Where(fileName, lineNo) + QStringLiteral("\"column = value\" or \"column <<\" expected");
                continue;
            }
            key = line.left(eq).trimmed();
            value = line.mid(eq + 1).trimmed();
        }
        FormulaSource& s = out.last();
        if (key == kCheck) {
            QString why;
            if (auto check = ParseCheck(value, &why)) {
                check->line = lineNo;
                s.checks << *check;
            } else {
                errors << Where(fileName, lineNo) + why;
            }
            continue;
        }
        if (!columns.contains(key) || key == QStringLiteral("ID号")) {
            errors << Where(fileName, lineNo) + QStringLiteral("no column %1").arg(key);
            continue;
        }
        if (s.has(key)) {
            errors << Where(fileName, lineNo) + QStringLiteral("%1 is given twice").arg(key);
            continue;
        }
        s.fields << qMakePair(key, value);
    }
    return out;
}

QString StoredProgram(const QString& program)
{
    // Statement by statement, as the tidier and the interpreter split, each one
    // typed as it stands (the tidier reads it and keeps what it cannot store
    // behind "请修改"). The empty-rows statements are the atlas's own: tidied
    // here and put first, marked ones too, so that a second save keeps the order.
    QStringList statements = SplitFormulaProgram(program);
    if (statements.last().isEmpty())
        statements.removeLast(); // the piece after the final ";"
    QString emptyRows, rest;
    for (const QString& statement : statements) {
        if (IsEmptyRowsStatement(statement) || IsEmptyRowsStatement(QString(statement).remove(kToCorrect)))
            emptyRows += TidyEmptyRowsStatement(statement) + QStringLiteral(";  ");
        else
            rest += TidyFormulaStatement(statement) + QStringLiteral(";  ");
    }
    if (emptyRows.isEmpty() && rest.isEmpty())
        return TidyFormulaProgram(QString());
    return emptyRows + rest;
}

FormulaRecord RecordFromSource(const FormulaSource& source, QStringList& errors)
{
    FormulaRecord r;
    const QString who = source.id + QStringLiteral(": ");
    r.id = source.id;
    r.user = source.value(QStringLiteral("用户号"));
    r.category = source.value(QStringLiteral("类别"));
    r.relation = source.value(QStringLiteral("关联"));
    r.name = source.value(QStringLiteral("名称"));
    r.description = source.value(QStringLiteral("简介"));
    for (const char* required : {"类别", "名称", "算式"})
        if (source.value(QString::fromUtf8(required)).isEmpty())
            errors << who + QStringLiteral("%1 is missing").arg(QString::fromUtf8(required));
    // The editor's length limits: ID 20, name 30, description 50.
    if (r.name.size() > 30)
        errors << who + QStringLiteral("名称 longer than 30 characters");
    if (r.description.size() > 50)
        errors << who + QStringLiteral("简介 longer than 50 characters");

    const ShortColumn shorts[] = {{"信誉度", 0, 9, &FormulaRecord::credibility},
                                  {"精度", 0, 1, &FormulaRecord::precision},
                                  {"格式", 0, 3, &FormulaRecord::format},
                                  {"角度", 0, 3, &FormulaRecord::angle},
                                  {"参数", 0, 31, &FormulaRecord::parameters},
                                  {"U币", 0, 9, &FormulaRecord::uCoins}};
    for (const ShortColumn& c : shorts) {
        const QString name = QString::fromUtf8(c.name);
        if (!source.has(name))
            continue;
        bool ok = false;
        const int v = source.value(name).toInt(&ok);
        if (!ok || v < c.low || v > c.high)
            errors << who + QStringLiteral("%1 is %2..%3").arg(name).arg(c.low).arg(c.high);
        else
            r.*c.field = short(v);
    }
    // Heights the editor offers: 100 to 300 pixels in steps of 25.
    r.formula1Height = 150;
    if (source.has(QStringLiteral("式1高"))) {
        bool ok = false;
        const int h = source.value(QStringLiteral("式1高")).toInt(&ok);
        if (!ok || h < 100 || h > 300 || h % 25 != 0)
            errors << who + QStringLiteral("式1高 is one of 100, 125 … 300");
        else
            r.formula1Height = h;
    }
    r.changeDate = QDate(2024, 6, 1);
    if (source.has(QStringLiteral("修改日期"))) {
        r.changeDate = QDate::fromString(source.value(QStringLiteral("修改日期")), QStringLiteral("yyyy-MM-dd"));
        if (!r.changeDate.isValid())
            errors << who + QStringLiteral("修改日期 is yyyy-mm-dd");
    }
    r.program = TrimBlanks(StoredProgram(source.value(QStringLiteral("算式"))));
    if (r.program.contains(QStringLiteral("请修改")) || r.program.contains(QStringLiteral("格式应为")))
        errors << who + QStringLiteral("the program does not tidy cleanly: %1").arg(r.program);
    return r;
}

} // namespace qy
