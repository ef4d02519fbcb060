// Dialogs built from a control table.
//
// A dialog lists its controls as rows (kind, id, label, range, bound
// variable); CTableDialog builds the widgets from them, lays them out with Qt
// layouts, gives every control its id (so the helpers of DlgHelpers.h find
// it), sets up a slider pair per pair row, and keeps each bound variable in
// step with its control. What is left to a dialog is its table, its enabling
// rules and the handlers of its own buttons:
//
//   class CFooDlg : public CTableDialog {
//       CFooDlg() {
//           BuildControls({
//               ctl::Combo(kShapeId, "Shape", &m_Work.m_iShape, {"Square", "Round", "None"}),
//               ctl::RealPair(kSizeEdit, kSizeSlider, "Size", &m_Work.m_dSize, 0, 30).Format("%5.3f"),
//               ctl::ColorButton(kColorButton, kColorSwatch, "Color", &m_Work.m_colFill),
//           });
//           EnableWhen({kSizeEdit, kColorButton}, [this] { return m_Work.m_iShape != 2; });
//           AddButtonBox(true);
//       }
//   };
//
// Rows are stacked top to bottom. Group, Row and Column open a container
// (a titled box or an untitled column stacked vertically, a row side by
// side) that End closes; containers nest. In a vertical container the
// labels, sliders and edit boxes of horizontal pairs line up in three
// columns.
//
// The window has the table's controls on the left, an empty side panel on
// the right (where a settings dialog's frame puts its preview) and the
// standard buttons below.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "imaging/ui/DlgHelpers.h"
#include "imaging/ui/SliderPairs.h"

class QComboBox;
class QGridLayout;
class QLayout;
class QPainter;
class QVBoxLayout;

enum class CtlKind {
    RealPair,     // CDblSldrPair: edit box (id) and slider (id2)
    IntPair,      // CIntSldrPair: edit box (id) and slider (id2)
    Check,        // check box bound to an int (0/1) or a bool
    Radio,        // radio button: sets the bound int to radioValue; radios of one container exclude each other
    Combo,        // drop-down list: the bound int is the selection index, or fill/read do the work
    ColorButton,  // push button (id) opening the colour dialog, swatch (id2) beside it
    ColorSwatch,  // swatch (id) with its label; a click opens the colour dialog
    Edit,         // a one-line edit box bound to a string
    PushButton,   // push button; onClick runs when it is clicked
    StaticText,   // a label (id 0: anonymous)
    Slider,       // plain slider over min..max, optionally bound to an int (position = value)
    Preview,      // a paint area of width x height pixels that the dialog paints
    Group,        // opens a titled box
    Row,          // opens a row: what follows is laid side by side
    Column,       // opens an untitled vertical stack
    End,          // closes the innermost open container
};

struct CtlRow {
    CtlKind kind = CtlKind::StaticText;
    int id = 0;
    int id2 = 0;
    std::string label;
    double min = 0.0;
    double max = 1.0;
    const char* format = nullptr;  // pairs; null: the pair's default
    int editLimit = 0;             // characters an edit box takes; 0: no limit
    bool upright = false;          // pairs and sliders stand upright, position 0 at the top
    bool inverted = false;         // real pairs: the largest value at the top of an upright slider
    bool noInvalidate = false;     // pairs: no repaint of the dialog on changes
    int width = 0;                 // preview areas
    int height = 0;
    // The bound variable (at most one of these).
    double* pReal = nullptr;
    int* pInt = nullptr;
    bool* pBool = nullptr;
    COLORREF* pColor = nullptr;
    std::string* pText = nullptr;
    int radioValue = 0;
    std::vector<std::string> items;                // combo entries, in index order
    std::function<void(QComboBox*)> fill;          // combos: fills the list and selects the current entry
    std::function<void(QComboBox*)> read;          // combos: takes the selection into the setting
    std::function<void()> onClick;                 // push buttons

    CtlRow Format(const char* f) const;
    CtlRow Limit(int characters) const;
    CtlRow Upright() const;
    CtlRow Inverted() const;
    CtlRow NoInvalidate() const;
};

// Row makers, one per kind.
namespace ctl {
CtlRow RealPair(int editId, int sliderId, const char* label, double* value, double min, double max);
// A real pair holding its own value (starting at min), read with GetVal.
CtlRow RealPair(int editId, int sliderId, const char* label, double min, double max);
CtlRow IntPair(int editId, int sliderId, const char* label, int* value, int min, int max);
CtlRow IntPair(int editId, int sliderId, const char* label, int min, int max);
CtlRow Check(int id, const char* label, int* value);
CtlRow Check(int id, const char* label, bool* value);
CtlRow Radio(int id, const char* label, int* value, int valueWhenChecked);
CtlRow Combo(int id, const char* label, int* index, std::vector<std::string> items);
CtlRow Combo(int id, const char* label, std::function<void(QComboBox*)> fill, std::function<void(QComboBox*)> read);
CtlRow ColorButton(int buttonId, int swatchId, const char* label, COLORREF* colour);
CtlRow ColorSwatch(int swatchId, const char* label, COLORREF* colour);
// Typing keeps *text in step (TextChanged); leaving the box reports EditDone.
CtlRow Edit(int id, const char* label, std::string* text);
CtlRow Button(int id, const char* label, std::function<void()> onClick = {});
CtlRow Text(int id, const char* label);
CtlRow Slider(int id, int min, int max, int* value = nullptr);
CtlRow Preview(int id, int width, int height);
CtlRow Group(const char* title, int id = 0);
CtlRow Row();
CtlRow Column();
CtlRow End();
}  // namespace ctl

// A widget the dialog paints through a callback (a preview or thumbnail).
class CPaintArea : public QWidget {
    Q_OBJECT
public:
    explicit CPaintArea(QWidget* parent = nullptr);
    void SetPainter(std::function<void(QPainter&, const QRect&)> painter) { m_Painter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> m_Painter;
};

class CTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit CTableDialog(QWidget* parent = nullptr);
    ~CTableDialog() override;

    // Builds the rows' controls into the controls area; once, in the
    // constructor of the dialog.
    void BuildControls(const std::vector<CtlRow>& rows);
    // OK and Cancel (ids IDOK, IDCANCEL) and, when asked, Help (IDHELP and F1).
    void AddButtonBox(bool withHelp);
    // Enables the rows (all their widgets: label, edit box, slider, swatch)
    // while enabled() holds; evaluated by UpdateEnabling.
    void EnableWhen(std::vector<int> rowIds, std::function<bool()> enabled);

    // Sets up the pairs on their variables and loads every control from its
    // variable; runs once, when the dialog is first shown.
    void InitDialog();
    // Every control from its bound variable, after the dialog changed them.
    void LoadControls();
    // Applies the enabling rules.
    void UpdateEnabling();

    QWidget* Item(int id) const { return GetDlgItem(this, id); }
    CDblSldrPair* RealPairOf(int editId) const;
    CIntSldrPair* IntPairOf(int editId) const;
    // Where a settings dialog's frame adds its preview panel.
    QVBoxLayout* SidePanel() const { return m_pSidePanel; }

    // The dialog is initialised before it first shows, so that controls it
    // hides or adds then are laid out with the rest.
    void setVisible(bool visible) override;

protected:
    // After the pairs and controls are loaded, before the enabling rules.
    virtual void OnInitDialog() {}
    // After the user changed control id (its bound variable already
    // follows). The default applies the enabling rules and repaints.
    virtual void OnControl(int id, CtlEvent event);
    // After the enabling rules were applied (a preview panel greys its own).
    virtual void OnEnablingUpdated() {}
    // F1 and the Help button; without a topic of its own a dialog opens the
    // help contents.
    virtual void OnHelp();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Container;
    struct BuiltRow;

    void AddRow(const CtlRow& row);
    void OpenContainer(const CtlRow& row);
    void CloseContainer();
    void Place(QWidget* label, QWidget* main, QWidget* tail, bool upright);
    void PlaceSingle(QWidget* widget);
    QWidget* MakeLabel(const CtlRow& row);
    void BuildPair(const CtlRow& row);
    void BuildCheck(const CtlRow& row);
    void BuildRadio(const CtlRow& row);
    void BuildCombo(const CtlRow& row);
    void BuildColorButton(const CtlRow& row);
    void BuildColorSwatch(const CtlRow& row);
    void BuildEdit(const CtlRow& row);
    void BuildButton(const CtlRow& row);
    void BuildText(const CtlRow& row);
    void BuildSlider(const CtlRow& row);
    void BuildPreview(const CtlRow& row);
    void Register(int rowId, QWidget* widget, int widgetId);
    void InitPair(const BuiltRow& built);
    void LoadRow(const BuiltRow& built);
    void ChooseColor(int rowId, int swatchId, COLORREF* colour);

    QWidget* m_pControlsArea = nullptr;
    QVBoxLayout* m_pSidePanel = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    std::vector<Container> m_Open;
    std::vector<BuiltRow> m_Rows;
    std::map<int, std::vector<QWidget*>> m_RowWidgets;
    std::map<int, std::unique_ptr<CDblSldrPair>> m_RealPairs;
    std::map<int, std::unique_ptr<CIntSldrPair>> m_IntPairs;
    std::vector<std::pair<std::vector<int>, std::function<bool()>>> m_EnableRules;
    bool m_bInitDone = false;
};
