#pragma once
// FlexGrid: the point-list control. A grid of five columns (ID, two coordinates,
// height H, a free fifth column) with a tool row above it; the user types, tidies,
// pastes, copies, loads, saves and undoes point lists, and can show the same list
// as editable text (the text view). Hosts drive it through the Zov… methods and
// properties below, its two events (signals) and the shared point arrays of
// grid/text/gridtext.h.
//
// Row numbers follow the grid's own convention: row 0 is the fixed header row,
// rows 1 .. rows() − 1 hold points; columns are 0 .. 4.
//
// One file per job: flexgrid.cpp (construction, layout, type and order, rows,
// the arrays, the methods for hosts), flexgrid_celleditor.cpp (the cell editor),
// flexgrid_undo.cpp (the undo rings), flexgrid_files.cpp (the text view and the
// text files), flexgrid_clipboard.cpp (copy and paste), flexgrid_properties.cpp
// (properties and the saved ones); the cells are flexgridmodel.h.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <vector>

#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace qy {

class FlexGridModel;
class FlexGridCellEditor;

class FlexGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString ZovZbDaLei READ ZovZbDaLei WRITE setZovZbDaLei)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setGridFont)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool ZovFenGeFuYes READ ZovFenGeFuYes WRITE setZovFenGeFuYes)
    Q_PROPERTY(bool ZovTextIdYes READ ZovTextIdYes WRITE setZovTextIdYes)
    Q_PROPERTY(bool ZovAddYes READ ZovAddYes WRITE setZovAddYes)
    Q_PROPERTY(bool ZovDelYes READ ZovDelYes WRITE setZovDelYes)
    Q_PROPERTY(bool Enabled READ Enabled)
    Q_PROPERTY(short ZovZbXing READ ZovZbXing WRITE setZovZbXing)
    Q_PROPERTY(bool ZovZbXingYes READ ZovZbXingYes WRITE setZovZbXingYes)
    Q_PROPERTY(short ZovFenGeFu READ ZovFenGeFu WRITE setZovFenGeFu)
    Q_PROPERTY(short ZovShunXu READ ZovShunXu WRITE setZovShunXu)
    Q_PROPERTY(short ZovGridRowS READ ZovGridRowS WRITE setZovGridRowS)
    Q_PROPERTY(bool ZovShunXuYes READ ZovShunXuYes WRITE setZovShunXuYes)
    Q_PROPERTY(short ZovTextID READ ZovTextID WRITE setZovTextID)
    Q_PROPERTY(bool ZovTextYes READ ZovTextYes WRITE setZovTextYes)
    Q_PROPERTY(short ZovRowsHeight READ ZovRowsHeight WRITE setZovRowsHeight)
    Q_PROPERTY(int ZovColsResize READ ZovColsResize WRITE setZovColsResize)
    Q_PROPERTY(bool ZovTiQuYes READ ZovTiQuYes WRITE setZovTiQuYes)
    Q_PROPERTY(bool ZovSaveYes READ ZovSaveYes WRITE setZovSaveYes)

public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // --- Methods for hosts ---
    bool ZovGridClear();
    bool ZovText1False();
    bool ZovGridMyChuLi();
    bool ZovGridToShuZu();
    bool ZovGridFromShuZu();
    QString ZovGridToText();
    bool ZovGridFromText(const QString& TextStr);

    // --- Properties ---
    QString ZovZbDaLei() const { return m_zbDaLei; }
    void setZovZbDaLei(const QString& name);
    QColor BackColor() const;
    void setBackColor(const QColor& c);
    QColor ForeColor() const;
    void setForeColor(const QColor& c);
    QFont Font() const;
    void setGridFont(const QFont& f);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool ZovFenGeFuYes() const;
    void setZovFenGeFuYes(bool on);
    bool ZovTextIdYes() const;
    void setZovTextIdYes(bool on);
    bool ZovAddYes() const;
    void setZovAddYes(bool on);
    bool ZovDelYes() const;
    void setZovDelYes(bool on);
    bool Enabled() const;
    short ZovZbXing() const;
    void setZovZbXing(short type);
    bool ZovZbXingYes() const;
    void setZovZbXingYes(bool on);
    short ZovFenGeFu() const;
    void setZovFenGeFu(short index);
    short ZovShunXu() const;
    void setZovShunXu(short order);
    short ZovGridRowS() const { return short(rows()); }
    void setZovGridRowS(short rows);
    bool ZovShunXuYes() const;
    void setZovShunXuYes(bool on);
    short ZovTextID() const;
    void setZovTextID(short on);
    bool ZovTextYes() const;
    void setZovTextYes(bool on);
    short ZovRowsHeight() const { return m_rowsHeight; }
    void setZovRowsHeight(short twips);
    int ZovColsResize() const { return m_colsResize; }
    void setZovColsResize(int mode);
    bool ZovTiQuYes() const;
    void setZovTiQuYes(bool on);
    bool ZovSaveYes() const;
    void setZovSaveYes(bool on);

    // The host's saved properties: applies the stored values (by property name;
    // a missing name takes its default) in the control's read order.
    void ReadProperties(const QVariantMap& stored);
    // The values a host saves, in the control's write order.
    QList<QPair<QString, QVariant>> WriteProperties() const;

    // --- The grid as hosts and tests see it ---
    int rows() const;                       // Rows: header row included
    static constexpr int cols() { return 5; }
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    int currentRow() const;
    int currentCol() const;
    // Moves the current cell as a user's move does (the cell editor commits into
    // the old cell and opens on the new one).
    void setCurrentCell(int row, int col);
    // Selects the rectangle from (row1, col1), which becomes current, to (row2, col2).
    void selectRange(int row1, int col1, int row2, int col2);
    bool isTextView() const { return m_textView; }
    QLineEdit* cellEditor() const;
    QTableView* gridView() const;
    QPlainTextEdit* textView() const;
    // The text view's text with CR LF line ends.
    QString textViewText() const;
    void setTextViewText(const QString& text);
    // Switches to the text view, as its button does, and shows this text there
    // (a host bringing back what the user left in it).
    void showTextView(const QString& text);

    // The point rows as they stand (rows 1..), for one reading of them
    // (ReadGridRows, grid/text/gridrows.h).
    const std::vector<GridRow>& pointRows() const;
    // ZovGridMyChuLi on that one reading of pointRows(): the rows tidied from
    // it; `written`, when given, takes the values of the texts written.
    void tidyRows(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>* written = nullptr);
    // The grid's content as a value (grid/text/gridtable.h): every point row
    // as it stands, its type, order and system name; CheckID as `ids`.
    GridTable table() const;
    // The same into `into`, its memory reused, with at most `limit` rows.
    void tableInto(GridTable& into, size_t limit = size_t(-1)) const;
    // Switches to the grid view, then replaces the content by a table as
    // ZovGridFromShuZu does (the type selected, the order set, ID checked,
    // the system name stored; the grid grows to hold every row and one more).
    void showTable(const GridTable& table);

    // What is replacing the grid's content while it raises ZovEventXing and
    // ZovEventLei for it: its undo step, a file or its text view (None for a
    // change of type the user or a host made).
    enum class Replacing { None, Undo, File, TextView };
    Replacing replacingContent() const { return m_replacing; }
    // While ZovEventXing is raised: the data type before the change.
    short typeBeforeChange() const { return short(m_previousType); }

Q_SIGNALS:
    void ZovEventXing();
    // The content was replaced: by 回退 in the grid view, a file, or a text
    // the text view brought back (a text the user edited, or one a file or a
    // 回退 put there). The text view switched back as it was written gives
    // the cells back and replaces nothing; 回退 in the text view only gives
    // back a text.
    void ZovEventLei();
    // A property setter ran (the host's "property changed" notice).
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // An undo ring of three slots (slot 1 the newest) with a position and a count.
    template <typename T>
    struct UndoRing {
        std::array<T, 3> slots;
        int position = 0;
        int count = 0;
    };

    // Operations of the control.
    // Copies the grid's rows into the shared arrays: at most the conversions' 999 points.
    void GridToArrays();
    // Replaces the content by a table (ArraysToGrid of the shared arrays' table).
    void setTable(const GridTable& table);
    void SetColumnHeaders();
    void SetColumnWidths();
    void PlaceCellEditor();
    void InitGridLayout();
    void PushGridUndo();
    void PushTextUndo(const QString& text);
    void ClearGridSelection();
    QString SelectionToClipboardText() const;
    // `given`, when given, takes the number of lines the text held (the rows
    // taken are at most GridMaxRows of them).
    int PasteTextIntoGrid(const QString& text, int* given = nullptr);
    // The lines of a text read into the grid that did not fit, in one message.
    void SayMisfits(const GridTextReading& reading);
    // A text read as the grid's content (a file, the text view): how it is
    // read is decided once, its open question asked, then it is cut.
    GridTextReading readGridText(const QString& text, int maxRows);

    // Handlers.
    void typeChanged();
    void orderClicked();
    void cellEntry(bool setMaxLength = true);
    bool editorKey(int key, Qt::KeyboardModifiers mods);
    void editorFocusLost();
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onGridClicked();
    void onScrolled();
    void onTimer();
    void insertRow();
    void deleteRow();
    void clearData();
    void undoStep();
    void keyHelp();
    void switchView();
    void loadFile();
    void saveFile();
    void copyData();
    void pasteData();

    // Helpers.
    void toGridView();
    void selectType(int index);   // code selects a type: the type-change handling runs
    // The text view shows a table, with its ID column, order, type and name.
    void showTableInTextView(const GridTable& table);
    // The text view shows the text written from this table: the switch back
    // takes the table again while the text stands unedited.
    void writeTextView(const GridTable& table);
    GridTextDefaults textDefaults() const; // what a text that does not say it takes of the grid
    void setOrderChecked(bool on); // code sets the order check: its click handling runs
    void moveQuietly(int row, int col); // a code move after the content was replaced
    void setRows(int rows);
    void appendRows(int count, bool blankIdAndFirst);
    void hideEditor();
    void updateBackCaption(int position);
    bool editorShown() const;
    void editorTakesCurrent();
    void commitEditor();
    void setIdChecked(bool on);
    void notify(const char* name);
    struct Rect { int r1, r2, c1, c2; };
    Rect selectionRect() const;
    int typeIndex() const;
    bool xFirst() const;
    bool idChecked() const;

    FlexGridModel* m_model = nullptr;
    QComboBox* m_comboXing = nullptr;
    QCheckBox* m_checkXYH = nullptr;
    QPushButton* m_commCopy = nullptr;
    QPushButton* m_commPaste = nullptr;
    QPushButton* m_commDel = nullptr;
    QCheckBox* m_checkID = nullptr;
    QPushButton* m_commAdd = nullptr;
    QPushButton* m_commClear = nullptr;
    QPushButton* m_commBack = nullptr;
    QPushButton* m_commSave = nullptr;
    QPushButton* m_commRead = nullptr;
    QPushButton* m_commGrid = nullptr;
    QPushButton* m_commHelp = nullptr;
    QComboBox* m_comboFgf = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_textA = nullptr;
    FlexGridCellEditor* m_text1 = nullptr;
    QTimer* m_timer1 = nullptr;
    QMenu* m_menu = nullptr;

    QString m_zbDaLei = QStringLiteral("北京54");
    bool m_textView = false;
    int m_previousType = 0;
    double m_widthFactor = 1.0;
    int m_borderStyle = 1;
    short m_rowsHeight = 380;
    int m_colsResize = 0;
    int m_quiet = 0; // > 0 while code changes the grid: the editor does not commit
    bool m_loading = false; // applying saved properties: no change notices
    Replacing m_replacing = Replacing::None;
    int m_editRow = 1, m_editCol = 0; // the cell whose text the editor holds
    UndoRing<GridTable> m_gridRing;
    UndoRing<QString> m_textRing;
    // The table the text view was last written from, and the text written.
    GridTable m_viewTable;
    QString m_viewText;

    friend class FlexGridCellEditor;
};

} // namespace qy
