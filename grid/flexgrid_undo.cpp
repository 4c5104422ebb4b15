#include "grid/flexgrid.h"

#include <QScopedValueRollback>
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "grid/flexgridparts.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"

namespace qy {

// --- undo ----------------------------------------------------------------------

namespace {

bool Same(const GridTable& a, const GridTable& b) { return SameContent(a, b); }
bool Same(const QString& a, const QString& b) { return a == b; }

// Stores t as slot 1 (the newest) and the position goes to it: the next 回退
// gives back what was stored last. A content the ring holds already moves to
// slot 1 rather than being held twice; a new one pushes the oldest out.
template <typename T>
void Store(std::array<T, 3>& slots, int& position, int& count, const T& t)
{
    int held = -1;
    for (int k = 0; k < count; ++k)
        if (Same(slots[size_t(k)], t))
            held = k;
    if (held < 0) {
        count = std::min(count + 1, 3);
        held = count - 1;
    }
    for (int k = held; k > 0; --k)
        slots[size_t(k)] = std::move(slots[size_t(k - 1)]);
    slots[0] = t;
    position = 1;
}

} // namespace

void FlexGrid::PushGridUndo()
{
    // The cells as they stand, every row: 回退 gives them back as they were.
    Store(m_gridRing.slots, m_gridRing.position, m_gridRing.count, table());
    updateBackCaption(1);
    m_commBack->setEnabled(m_gridRing.count > 0);
}

void FlexGrid::PushTextUndo(const QString& text)
{
    const QString t = TrimBlanks(text);
    if (!t.isEmpty()) {
        Store(m_textRing.slots, m_textRing.position, m_textRing.count, t);
        updateBackCaption(1);
    }
    m_commBack->setEnabled(m_textRing.count > 0);
}

void FlexGrid::undoStep()
{
    const int count = m_textView ? m_textRing.count : m_gridRing.count;
    int& position = m_textView ? m_textRing.position : m_gridRing.position;
    const int i = position;
    if (i <= 0 || i > count)
        return;
    if (m_textView) {
        // The text as the user left it: nothing is read, no setting changes.
        setTextViewText(m_textRing.slots[size_t(i - 1)]);
    } else {
        const QScopedValueRollback<Replacing> replacing(m_replacing, Replacing::Undo);
        setTable(m_gridRing.slots[size_t(i - 1)]);
        Q_EMIT ZovEventLei();
    }
    position = position < count ? position + 1 : 1;
    updateBackCaption(position);
    if (!m_textView) {
        moveQuietly(currentRow(), 1);
        moveQuietly(currentRow(), 0);
    }
}

} // namespace qy
