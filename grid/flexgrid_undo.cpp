#include "grid/flexgrid.h"

#include <QScopedValueRollback>
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "grid/flexgridparts.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"

namespace qy {

// --- undo ----------------------------------------------------------------------

namespace {
// Stores t in the ring unless it is empty or already held; true when stored.
bool Store(std::array<QString, 3>& slots, int& position, int& count, const QString& t)
{
    if (t.isEmpty() || std::find(slots.begin(), slots.end(), t) != slots.end())
        return false;
    position = 1;
    count = std::min(count + 1, 3);
    if (!slots[1].isEmpty())
        slots[2] = slots[1];
    if (!slots[0].isEmpty())
        slots[1] = slots[0];
    slots[0] = t;
    return true;
}
} // namespace

QString FlexGrid::textForRing()
{
    GridToArrays(rows() - 1);
    // The ring always keeps the ID column: a grid stored without it would come
    // back with made-up IDs (D001 ...) in place of the user's own.
    return FormatGridText(true, xFirst(), kSeparator);
}

void FlexGrid::PushGridUndo()
{
    const QString t = textForRing();
    if (Store(m_gridRing.slots, m_gridRing.position, m_gridRing.count, t))
        updateBackCaption(1);
    m_commBack->setEnabled(m_gridRing.count > 0);
}

void FlexGrid::PushTextUndo(const QString& text)
{
    const QString t = TrimBlanks(text);
    if (Store(m_textRing.slots, m_textRing.position, m_textRing.count, t))
        updateBackCaption(1);
    m_commBack->setEnabled(m_textRing.count > 0);
}

void FlexGrid::undoStep()
{
    UndoRing& ring = m_textView ? m_textRing : m_gridRing;
    const int i = ring.position;
    if (i <= 0 || ring.slots[size_t(i - 1)].isEmpty())
        return;
    const QScopedValueRollback<Replacing> replacing(m_replacing, Replacing::Undo);
    // The text ring keeps what the user typed in the text view, whose lines
    // may not fit: they are said as the view switch says them.
    const GridTextReading reading = ParseGridText(ring.slots[size_t(i - 1)], false, false, kSeparator, kEveryRow);
    if (m_textView)
        showArraysInTextView();
    else
        ArraysToGrid();
    SayMisfits(reading);
    Q_EMIT ZovEventLei();
    ring.position = ring.position < ring.count ? ring.position + 1 : 1;
    updateBackCaption(ring.position);
    if (!m_textView) {
        moveQuietly(currentRow(), 1);
        moveQuietly(currentRow(), 0);
    }
}

} // namespace qy
