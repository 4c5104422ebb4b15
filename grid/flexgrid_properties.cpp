#include "grid/flexgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "grid/flexgridcelleditor.h"
#include "grid/flexgridparts.h"

namespace qy {

// --- properties -----------------------------------------------------------------------

void FlexGrid::setZovZbDaLei(const QString& name)
{
    m_zbDaLei = TrimBlanks(name);
    SetColumnHeaders();
    notify("ZovZbDaLei");
}

QColor FlexGrid::BackColor() const { return m_grid->palette().color(QPalette::Base); }
void FlexGrid::setBackColor(const QColor& c)
{
    SetPaletteColor(m_grid, QPalette::Base, c);
    notify("BackColor");
}
QColor FlexGrid::ForeColor() const { return m_grid->palette().color(QPalette::Text); }
void FlexGrid::setForeColor(const QColor& c)
{
    SetPaletteColor(m_grid, QPalette::Text, c);
    notify("ForeColor");
}
QFont FlexGrid::Font() const { return m_grid->font(); }
void FlexGrid::setGridFont(const QFont& f)
{
    m_grid->setFont(f);
    m_text1->setFont(f);
    notify("Font");
}
void FlexGrid::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    m_grid->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    notify("BorderStyle");
}
bool FlexGrid::ZovFenGeFuYes() const { return m_comboFgf->isEnabled(); }
void FlexGrid::setZovFenGeFuYes(bool on) { m_comboFgf->setEnabled(on); notify("ZovFenGeFuYes"); }
bool FlexGrid::ZovTextIdYes() const { return m_checkID->isEnabled(); }
void FlexGrid::setZovTextIdYes(bool on) { m_checkID->setEnabled(on); notify("ZovTextIdYes"); }
bool FlexGrid::ZovAddYes() const { return m_commAdd->isEnabled(); }
void FlexGrid::setZovAddYes(bool on) { m_commAdd->setEnabled(on); notify("ZovAddYes"); }
bool FlexGrid::ZovDelYes() const { return m_commDel->isEnabled(); }
void FlexGrid::setZovDelYes(bool on) { m_commDel->setEnabled(on); notify("ZovDelYes"); }
bool FlexGrid::Enabled() const { return m_grid->isEnabled(); }
short FlexGrid::ZovZbXing() const { return short(typeIndex()); }
void FlexGrid::setZovZbXing(short type)
{
    if (type < 0 || type > 4)
        return;
    selectType(type);
    notify("ZovZbXing");
}
bool FlexGrid::ZovZbXingYes() const { return m_comboXing->isEnabled(); }
void FlexGrid::setZovZbXingYes(bool on) { m_comboXing->setEnabled(on); notify("ZovZbXingYes"); }
short FlexGrid::ZovFenGeFu() const { return short(m_comboFgf->currentIndex()); }
void FlexGrid::setZovFenGeFu(short index)
{
    if (index < 0 || index >= m_comboFgf->count())
        return;
    m_comboFgf->setCurrentIndex(index);
    notify("ZovFenGeFu");
}
short FlexGrid::ZovShunXu() const { return xFirst() ? 1 : 0; }
void FlexGrid::setZovShunXu(short order)
{
    if (order != 0 && order != 1)
        return;
    setOrderChecked(order == 1);
    notify("ZovShunXu");
}
void FlexGrid::setZovGridRowS(short n)
{
    if (n < 3)
        return;
    setRows(n);
    notify("ZovGridRowS");
}
bool FlexGrid::ZovShunXuYes() const { return m_checkXYH->isEnabled(); }
void FlexGrid::setZovShunXuYes(bool on) { m_checkXYH->setEnabled(on); notify("ZovShunXuYes"); }
short FlexGrid::ZovTextID() const { return idChecked() ? 1 : 0; }
void FlexGrid::setZovTextID(short on)
{
    if (on != 0 && on != 1)
        return;
    setIdChecked(on == 1);
    notify("ZovTextID");
}
bool FlexGrid::ZovTextYes() const { return m_commGrid->isEnabled(); }
void FlexGrid::setZovTextYes(bool on) { m_commGrid->setEnabled(on); notify("ZovTextYes"); }
void FlexGrid::setZovRowsHeight(short twips)
{
    if (twips <= 0)
        return;
    m_rowsHeight = twips;
    const int px = Px(twips);
    m_grid->verticalHeader()->setMinimumSectionSize(px);
    m_grid->verticalHeader()->setDefaultSectionSize(px);
    PlaceCellEditor();
    notify("ZovRowsHeight");
}
void FlexGrid::setZovColsResize(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    m_colsResize = mode;
    m_grid->horizontalHeader()->setSectionResizeMode((mode & 1) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode((mode & 2) ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (mode & 2)
        m_grid->verticalHeader()->show();
    else
        m_grid->verticalHeader()->hide();
    notify("ZovColsResize");
}
bool FlexGrid::ZovTiQuYes() const { return m_commRead->isEnabled(); }
void FlexGrid::setZovTiQuYes(bool on) { m_commRead->setEnabled(on); notify("ZovTiQuYes"); }
bool FlexGrid::ZovSaveYes() const { return m_commSave->isEnabled(); }
void FlexGrid::setZovSaveYes(bool on) { m_commSave->setEnabled(on); notify("ZovSaveYes"); }

void FlexGrid::ReadProperties(const QVariantMap& stored)
{
    m_loading = true;
    auto value = [&stored](const char* name, const QVariant& fallback) {
        return stored.value(QLatin1String(name), fallback);
    };
    const QPalette pal = QApplication::palette();
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    // 1.-2. The grid's look and size.
    setBackColor(value("BackColor", pal.color(QPalette::Base)).value<QColor>());
    setForeColor(value("ForeColor", pal.color(QPalette::Text)).value<QColor>());
    setGridFont(value("Font", ambient).value<QFont>());
    setBorderStyle(value("BorderStyle", 1).toInt());
    setZovRowsHeight(short(value("ZovRowsHeight", 380).toInt()));
    setZovColsResize(value("ZovColsResize", 0).toInt());
    setZovGridRowS(short(value("ZovGridRowS", 8).toInt()));
    // 3.-9. System name, type, order, ID, switches.
    m_zbDaLei = TrimBlanks(value("ZovZbDaLei", QStringLiteral("北京54")).toString());
    setZovZbXing(short(value("ZovZbXing", 0).toInt()));
    setZovZbXingYes(value("ZovZbXingYes", true).toBool());
    setZovShunXu(short(value("ZovShunXu", 0).toInt()));
    setZovShunXuYes(value("ZovShunXuYes", true).toBool());
    setZovTextID(short(value("ZovTextID", 1).toInt()));
    setZovTextIdYes(value("ZovTextIdYes", true).toBool());
    setZovAddYes(value("ZovAddYes", true).toBool());
    setZovDelYes(value("ZovDelYes", true).toBool());
    setZovFenGeFu(short(value("ZovFenGeFu", 0).toInt()));
    setZovFenGeFuYes(value("ZovFenGeFuYes", true).toBool());
    setZovTextYes(value("ZovTextYes", true).toBool());
    // 10. Type-change handling once more, then the editor on the current cell.
    typeChanged();
    cellEntry();
    // 11.
    setZovTiQuYes(value("ZovTiQuYes", true).toBool());
    setZovSaveYes(value("ZovSaveYes", true).toBool());
    m_loading = false;
}

QList<QPair<QString, QVariant>> FlexGrid::WriteProperties() const
{
    return {
        {QStringLiteral("BackColor"), BackColor()},
        {QStringLiteral("ForeColor"), ForeColor()},
        {QStringLiteral("Font"), Font()},
        {QStringLiteral("BorderStyle"), BorderStyle()},
        {QStringLiteral("ZovColsResize"), ZovColsResize()},
        {QStringLiteral("ZovRowsHeight"), ZovRowsHeight()},
        {QStringLiteral("ZovZbDaLei"), ZovZbDaLei()},
        {QStringLiteral("ZovZbXingYes"), ZovZbXingYes()},
        {QStringLiteral("ZovAddYes"), ZovAddYes()},
        {QStringLiteral("ZovDelYes"), ZovDelYes()},
        {QStringLiteral("ZovFenGeFuYes"), ZovFenGeFuYes()},
        {QStringLiteral("ZovTextIdYes"), ZovTextIdYes()},
        {QStringLiteral("ZovTiQuYes"), ZovTiQuYes()},
        {QStringLiteral("ZovSaveYes"), ZovSaveYes()},
    };
}

} // namespace qy
