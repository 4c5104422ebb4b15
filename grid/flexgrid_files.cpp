#include "grid/flexgrid.h"

#include <QScopedValueRollback>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "grid/flexgridcelleditor.h"
#include "grid/flexgridparts.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "platform/textfile.h"
#include "platform/host.h"

namespace qy {

// --- view switch, files, clipboard -------------------------------------------------------

void FlexGrid::showTextView(const QString& text)
{
    if (!m_textView)
        switchView();
    setTextViewText(text);
}

void FlexGrid::switchView()
{
    if (!m_textView) {
        m_commGrid->setText(QStringLiteral("T"));
        hideEditor();
        m_grid->hide();
        m_commDel->hide();
        m_commAdd->hide();
        m_checkID->show();
        m_textA->show();
        m_commHelp->setToolTip(QStringLiteral("文本框中有关按键的提示"));
        m_textView = true;
        writeTextView(table());
        m_commBack->setEnabled(m_textRing.count > 0);
    } else {
        m_commGrid->setText(QStringLiteral("G"));
        m_textA->hide();
        m_checkID->hide();
        m_commDel->show();
        m_commAdd->show();
        m_grid->show();
        m_textView = false;
        m_text1->show();
        m_commHelp->setToolTip(QStringLiteral("网格中相关按键的提示"));
        // A text that stands as it was written gives back the table it was
        // written from, unread; only a text the user edited is read. When that
        // is the grid's own content as it stood, nothing was replaced.
        const QString text = textViewText();
        if (text == m_viewText && SameContent(m_viewTable, table())) {
            setTable(m_viewTable);
        } else {
            const QScopedValueRollback<Replacing> replacing(m_replacing, Replacing::TextView);
            if (text == m_viewText) {
                setTable(m_viewTable);
            } else {
                const GridTextReading reading = readGridText(text, kEveryRow);
                setTable(reading.table);
                SayMisfits(reading);
            }
            Q_EMIT ZovEventLei();
        }
        moveQuietly(currentRow(), 0);
        moveQuietly(2, 0);
        moveQuietly(1, 0);
        m_commBack->setEnabled(m_gridRing.count > 0);
    }
}

void FlexGrid::loadFile()
{
    QString name = TrimBlanks(Host().openFileName(QStringLiteral("提取文本文件中的数据"), kFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return;
    if (!QFileInfo::exists(name) && QFileInfo(name).suffix().isEmpty() && QFileInfo::exists(name + QStringLiteral(".txt")))
        name += QStringLiteral(".txt");
    // A file that cannot be read changes nothing. One whose encoding is in
    // doubt is asked about.
    const TextFileReading file = ReadUserTextFile(name);
    if (!file.read()) {
        ShowMessage(file.refusal.isEmpty() ? QStringLiteral("提取文本格式文件时出现异常！") : file.refusal,
                    QStringLiteral("提取异常"));
        return;
    }
    const QString& content = file.text;
    const QScopedValueRollback<Replacing> replacing(m_replacing, Replacing::File);
    try {
        // The content before the load is stored for 回退 first.
        if (m_textView) {
            PushTextUndo(textViewText());
            m_textA->clear();
        } else {
            PushGridUndo();
        }
        const GridTextReading reading = readGridText(content, GridMaxRows);
        // A file holds more points than a list takes: say so before it is shown.
        if (reading.beyond > 0)
            ShowMessage(PointsLeftOutMessage(GridMaxRows + reading.beyond, LongListSource::File),
                        PointsLeftOutTitle(LongListSource::File));
        if (m_textView) {
            showTableInTextView(reading.table);
        } else {
            setTable(reading.table);
            moveQuietly(currentRow(), 0);
            moveQuietly(2, 0);
            moveQuietly(1, 0);
        }
        SayMisfits(reading);
        Q_EMIT ZovEventLei();
    } catch (...) {
        ShowMessage(QStringLiteral("提取文本格式文件时出现异常！"), QStringLiteral("提取异常"));
    }
}

void FlexGrid::SayMisfits(const GridTextReading& reading)
{
    const QString message = GridTextMisfitMessage(reading);
    if (!message.isEmpty())
        ShowMessage(message, GridTextMisfitTitle());
}

void FlexGrid::saveFile()
{
    QString name = TrimBlanks(Host().saveFileName(QStringLiteral("将数据存储为---文本文件"), kFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return;
    name = WithDefaultExtension(name);
    if (QFileInfo::exists(name)
        && ShowMessage(QStringLiteral("该文本文件已经存在！是否覆盖此文件？"), QStringLiteral("是否覆盖？"),
                       MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    // A file keeps every row, also beyond the conversions' 999.
    const QString text = m_textView ? textViewText() : FormatGridText(table(), idChecked());
    const FileWriteOutcome saved = WriteTextFile(name, text + QStringLiteral("\r\n"));
    if (!saved)
        ShowMessage(FileWriteFailureMessage(name, saved), QStringLiteral("存储异常"));
    else if (const QString note = Utf8SaveNote(name, saved); !note.isEmpty())
        ShowMessage(note, QStringLiteral("存储"), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace qy
