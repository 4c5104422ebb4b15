#include "atlas/ui/formulabuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "atlas/formulatext.h"
#include "atlas/ui/picture.h"
#include "atlas/ui/richmarkup.h"
#include "platform/database.h"

namespace qy {
namespace {

QString SqlText(const QString& t)
{
    QString q = t;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString SqlValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return b.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("x'%1'").arg(QString::fromLatin1(b.toHex()));
    }
    case QMetaType::Short:
    case QMetaType::Int:
        return QString::number(v.toInt());
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 17);
    default:
        return SqlText(v.toString());
    }
}

std::optional<QByteArray> ReadPicture(const QString& name, const QStringList& folders, QString* why)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read %1").arg(path);
            return std::nullopt;
        }
        const QByteArray bytes = f.readAll();
        if (bytes.size() > kMaxPictureBytes || bytes.size() < kMinPictureFileBytes) {
            *why = QStringLiteral("%1 has %2 bytes (10 to 307200 allowed)").arg(path).arg(bytes.size());
            return std::nullopt;
        }
        if (PictureFromBytes(bytes).isNull()) {
            *why = QStringLiteral("%1 is no picture Qt reads").arg(path);
            return std::nullopt;
        }
        return bytes;
    }
    *why = QStringLiteral("no picture %1 in %2").arg(name, folders.join(QStringLiteral(", ")));
    return std::nullopt;
}

} // namespace

bool FormulaRecordsFromText(const QString& text, const QString& fileName, const QStringList& pictureFolders,
                            QList<FormulaRecord>& records, QStringList& errors)
{
    const int before = int(errors.size());
    const QStringList& columns = FormulaColumnNames();
    for (const FormulaSource& source : ParseFormulaText(text, fileName, errors)) {
        FormulaRecord r = RecordFromSource(source, errors);
        const QString who = QStringLiteral("%1:%2: %3: ").arg(fileName).arg(source.line).arg(source.id);
        for (int c = 0; c < kFormulaColumnCount; ++c) {
            const QString& column = columns[c];
            if (IsPictureColumnName(column)) {
                if (!source.has(column))
                    continue;
                QString why;
                const auto bytes = ReadPicture(source.value(column), pictureFolders, &why);
                if (!bytes)
                    errors << who + why;
                else
                    (c == FcFormula1Picture ? r.formula1Picture : r.formula2Picture) = *bytes;
                continue;
            }
            if (!IsRtfColumnName(column))
                continue;
            QString why;
            const QByteArray rtf = MarkupToRtf(source.value(column), MarkupFontForColumn(column), &why);
            if (rtf.isEmpty()) {
                errors << who + column + QStringLiteral(": ") + why;
                continue;
            }
            const QString t = QString::fromLatin1(rtf);
            if (c == FcFormula1Text)
                r.formula1Rtf = t;
            else if (c == FcFormula2Text)
                r.formula2Rtf = t;
            else if (c == FcResultUnit)
                r.resultUnitRtf = t;
            else if (c >= FcParameterUnit1)
                r.parameterUnits[c - FcParameterUnit1] = t;
            else
                r.parameterNames[c - FcParameterName1] = t;
        }
        records << r;
    }
    return errors.size() == before;
}

QString FormulaDatabaseSql(const QList<FormulaRecord>& records)
{
    QString sql = FormulaTableSql();
    QStringList names;
    for (const QString& c : FormulaColumnNames())
        names << QuoteSqlName(c);
    for (const FormulaRecord& r : records) {
        const QVariantList values{r.user, r.credibility, r.changeDate.toString(QStringLiteral("yyyy-MM-dd")), r.category,
                                  r.id, r.relation, r.name, r.description, r.precision, r.format, r.angle,
                                  r.parameters, r.uCoins, r.formula1Height, r.formula1Rtf, r.formula1Picture,
                                  r.formula2Rtf, r.formula2Picture, r.program, r.resultUnitRtf};
        QStringList sqlValues;
        for (const QVariant& v : values)
            sqlValues << SqlValue(v);
        for (const QString& t : r.parameterNames)
            sqlValues << SqlText(t);
        for (const QString& t : r.parameterUnits)
            sqlValues << SqlText(t);
        sql += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);\n")
                   .arg(QuoteSqlName(QStringLiteral("公式库")), names.join(QStringLiteral(", ")),
                        sqlValues.join(QStringLiteral(", ")));
    }
    return sql;
}

bool BuildFormulaDatabase(const QString& textPath, const QString& dbPath, const QStringList& pictureFolders,
                          QStringList& errors)
{
    if (QFileInfo::exists(dbPath))
        return true;
    QFile f(textPath);
    if (!f.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(textPath);
        return false;
    }
    QList<FormulaRecord> records;
    if (!FormulaRecordsFromText(QString::fromUtf8(f.readAll()), QFileInfo(textPath).fileName(), pictureFolders,
                                records, errors))
        return false;
    QString why;
    if (!CreateDatabaseFromSql(FormulaDatabaseSql(records), dbPath, &why)) {
        if (QFileInfo::exists(dbPath)) // made by a parallel build meanwhile
            return true;
        errors << why;
        return false;
    }
    return true;
}

} // namespace qy
