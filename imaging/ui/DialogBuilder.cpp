/*
 * Turns a list of CtlRow descriptions into a Qt dialog. The ctl factories fill in rows and the
 * CtlRow modifiers return altered copies; BuildControls feeds each row to AddRow, which builds its
 * widgets into the innermost container on the m_Open stack, registers them under their ids and
 * records a BuiltRow. Rows bind values through pointers: widget signals write the user's change
 * back and call OnControl, which reruns the EnableWhen rules and repaints. On first show
 * InitDialog binds the slider pairs, loads every control from its value, calls OnInitDialog and
 * applies the rules, so BuildControls must run before the dialog is shown.
 */
#include "imaging/ui/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "imaging/AppServices.h"
#include "imaging/Logger.h"

namespace {

// Width of every edit box, pairs included; the next two are the minimum length of an upright
// slider and the minimum width of a horizontal one.
constexpr int kEditWidth = 64;
constexpr int kUprightSliderHeight = 140;
constexpr int kHorizontalSliderWidth = 160;

QSlider* MakeSlider(bool upright, QWidget* parent)
{
    auto* slider = new QSlider(upright ? Qt::Vertical : Qt::Horizontal, parent);
    if (upright) {
        // Position 0 at the top, as the dialogs' arithmetic expects, with the
        // keys moving the handle the way the arrow points.
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
        slider->setMinimumHeight(kUprightSliderHeight);
    } else {
        slider->setMinimumWidth(kHorizontalSliderWidth);
    }
    return slider;
}

// Widgets fixed horizontally sit at the left of their cell at their own width; others get no
// alignment and fill the cell.
Qt::Alignment AlignmentFor(const QWidget* widget)
{
    return widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignLeft : Qt::Alignment();
}

}  // namespace

// ---- rows ----

CtlRow CtlRow::Format(const char* f) const
{
    // Each modifier returns a changed copy and leaves this row alone, so they chain:
    // ctl::IntPair(...).Limit(3).Upright().
    CtlRow r = *this;
    r.format = f;
    return r;
}

CtlRow CtlRow::Limit(int characters) const
{
    CtlRow r = *this;
    r.editLimit = characters;
    return r;
}

CtlRow CtlRow::Upright() const
{
    CtlRow r = *this;
    r.upright = true;
    return r;
}

CtlRow CtlRow::Inverted() const
{
    CtlRow r = *this;
    r.inverted = true;
    return r;
}

CtlRow CtlRow::NoInvalidate() const
{
    CtlRow r = *this;
    r.noInvalidate = true;
    return r;
}

namespace ctl {

namespace {

CtlRow Make(CtlKind kind, int id, const char* label)
{
    CtlRow r;
    r.kind = kind;
    r.id = id;
    // A null label becomes empty text, for which MakeLabel builds no label.
    r.label = label ? label : "";
    return r;
}

CtlRow Pair(CtlKind kind, int editId, int sliderId, const char* label, double min, double max)
{
    CtlRow r = Make(kind, editId, label);
    // The edit box takes id and the slider id2; the pair object is later found by the edit's id.
    r.id2 = sliderId;
    r.min = min;
    r.max = max;
    return r;
}

}  // namespace

CtlRow RealPair(int editId, int sliderId, const char* label, double* value, double min, double max)
{
    CtlRow r = Pair(CtlKind::RealPair, editId, sliderId, label, min, max);
    r.pReal = value;
    return r;
}

// Without a value pointer the pair keeps its own value, starting at min (see InitPair).
CtlRow RealPair(int editId, int sliderId, const char* label, double min, double max)
{
    return Pair(CtlKind::RealPair, editId, sliderId, label, min, max);
}

CtlRow IntPair(int editId, int sliderId, const char* label, int* value, int min, int max)
{
    CtlRow r = Pair(CtlKind::IntPair, editId, sliderId, label, min, max);
    r.pInt = value;
    return r;
}

CtlRow IntPair(int editId, int sliderId, const char* label, int min, int max)
{
    return Pair(CtlKind::IntPair, editId, sliderId, label, min, max);
}

CtlRow Check(int id, const char* label, int* value)
{
    CtlRow r = Make(CtlKind::Check, id, label);
    r.pInt = value;
    return r;
}

CtlRow Check(int id, const char* label, bool* value)
{
    CtlRow r = Make(CtlKind::Check, id, label);
    r.pBool = value;
    return r;
}

CtlRow Radio(int id, const char* label, int* value, int valueWhenChecked)
{
    CtlRow r = Make(CtlKind::Radio, id, label);
    r.pInt = value;
    // Radios sharing one int form a choice: clicking one writes its valueWhenChecked, and LoadRow
    // checks each radio whose value the int holds.
    r.radioValue = valueWhenChecked;
    return r;
}

CtlRow Combo(int id, const char* label, int* index, std::vector<std::string> items)
{
    CtlRow r = Make(CtlKind::Combo, id, label);
    r.pInt = index;
    // Items are listed in order and the int holds the selected index.
    r.items = std::move(items);
    return r;
}

CtlRow Combo(int id, const char* label, std::function<void(QComboBox*)> fill, std::function<void(QComboBox*)> read)
{
    CtlRow r = Make(CtlKind::Combo, id, label);
    // With callbacks, fill loads the box and read stores the user's choice; both take precedence
    // over an index pointer.
    r.fill = std::move(fill);
    r.read = std::move(read);
    return r;
}

CtlRow ColorButton(int buttonId, int swatchId, const char* label, COLORREF* colour)
{
    CtlRow r = Make(CtlKind::ColorButton, buttonId, label);
    // The button opens the colour dialog; the swatch with id2 shows the colour.
    r.id2 = swatchId;
    r.pColor = colour;
    return r;
}

CtlRow ColorSwatch(int swatchId, const char* label, COLORREF* colour)
{
    CtlRow r = Make(CtlKind::ColorSwatch, swatchId, label);
    r.pColor = colour;
    return r;
}

CtlRow Edit(int id, const char* label, std::string* text)
{
    CtlRow r = Make(CtlKind::Edit, id, label);
    r.pText = text;
    return r;
}

CtlRow Button(int id, const char* label, std::function<void()> onClick)
{
    CtlRow r = Make(CtlKind::PushButton, id, label);
    r.onClick = std::move(onClick);
    return r;
}

CtlRow Text(int id, const char* label)
{
    return Make(CtlKind::StaticText, id, label);
}

CtlRow Slider(int id, int min, int max, int* value)
{
    // A bare slider has no label; its min and max are whole positions.
    CtlRow r = Make(CtlKind::Slider, id, nullptr);
    r.min = min;
    r.max = max;
    r.pInt = value;
    return r;
}

CtlRow Preview(int id, int width, int height)
{
    CtlRow r = Make(CtlKind::Preview, id, nullptr);
    r.width = width;
    r.height = height;
    return r;
}

CtlRow Group(const char* title, int id)
{
    return Make(CtlKind::Group, id, title);
}

// Row lays the following rows side by side, Column stacks them in a margin-less grid and Group in
// a titled frame; each stays open until End.
CtlRow Row()
{
    return Make(CtlKind::Row, 0, nullptr);
}

CtlRow Column()
{
    return Make(CtlKind::Column, 0, nullptr);
}

CtlRow End()
{
    return Make(CtlKind::End, 0, nullptr);
}

}  // namespace ctl

// ---- paint area ----

CPaintArea::CPaintArea(QWidget* parent) : QWidget(parent) {}

void CPaintArea::paintEvent(QPaintEvent* /*event*/)
{
    // Nothing is painted until a painter callback is set; it gets the whole widget rectangle.
    if (!m_Painter)
        return;
    QPainter painter(this);
    m_Painter(painter, rect());
}

// ---- the dialog ----

// An open container: a vertical grid (label, control, tail columns) or a
// row laid side by side.
struct CTableDialog::Container {
    // OpenContainer sets exactly one of grid and row; the root has a grid. nextGridRow is the
    // first free grid row.
    QWidget* widget = nullptr;
    QGridLayout* grid = nullptr;
    QHBoxLayout* row = nullptr;
    int nextGridRow = 0;
};

struct CTableDialog::BuiltRow {
    // A copy of the row, so the bound pointers stay available after BuildControls returns.
    CtlRow row;
    QWidget* control = nullptr;  // the edit box of a pair, else the row's main widget
    QSlider* slider = nullptr;
    CColorSwatch* swatch = nullptr;
};

CTableDialog::CTableDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kProductCaption);
    // The main layout holds the body (controls area taking spare width, side panel at its right)
    // and, once AddButtonBox runs, the button box beneath.
    m_pMainLayout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_pMainLayout->addLayout(body);
    m_pControlsArea = new QWidget(this);
    body->addWidget(m_pControlsArea, 1);
    m_pSidePanel = new QVBoxLayout;
    body->addLayout(m_pSidePanel);

    auto* grid = new QGridLayout(m_pControlsArea);
    grid->setContentsMargins(0, 0, 0, 0);
    // The root container is the controls area's grid; it is never popped, so m_Open is never
    // empty.
    m_Open.push_back({m_pControlsArea, grid, nullptr, 0});
}

CTableDialog::~CTableDialog() = default;

void CTableDialog::BuildControls(const std::vector<CtlRow>& rows)
{
    for (const CtlRow& row : rows)
        AddRow(row);
    // Containers left open are closed here, innermost first.
    while (m_Open.size() > 1)
        CloseContainer();
    // Keep the rows packed at the top when the dialog grows.
    Container& root = m_Open.front();
    root.grid->setRowStretch(root.nextGridRow, 1);
    // Column 1, the main controls, takes any spare width.
    root.grid->setColumnStretch(1, 1);
}

void CTableDialog::AddRow(const CtlRow& row)
{
    switch (row.kind) {
    case CtlKind::RealPair:
    case CtlKind::IntPair:
        BuildPair(row);
        break;
    case CtlKind::Check:
        BuildCheck(row);
        break;
    case CtlKind::Radio:
        BuildRadio(row);
        break;
    case CtlKind::Combo:
        BuildCombo(row);
        break;
    case CtlKind::ColorButton:
        BuildColorButton(row);
        break;
    case CtlKind::ColorSwatch:
        BuildColorSwatch(row);
        break;
    case CtlKind::Edit:
        BuildEdit(row);
        break;
    case CtlKind::PushButton:
        BuildButton(row);
        break;
    case CtlKind::StaticText:
        BuildText(row);
        break;
    case CtlKind::Slider:
        BuildSlider(row);
        break;
    case CtlKind::Preview:
        BuildPreview(row);
        break;
    case CtlKind::Group:
    case CtlKind::Row:
    case CtlKind::Column:
        OpenContainer(row);
        break;
    case CtlKind::End:
        // The root stays: a surplus End is logged at level 2 and ignored.
        if (m_Open.size() > 1)
            CloseContainer();
        else
            gLogger.Log(2, "CTableDialog: End without an open container\n");
        break;
    }
}

void CTableDialog::OpenContainer(const CtlRow& row)
{
    Container c;
    if (row.kind == CtlKind::Group) {
        auto* box = new QGroupBox(QString::fromStdString(row.label), this);
        // A group with a nonzero id is registered under it, so a rule on that id disables the
        // frame and everything inside it.
        Register(row.id, box, row.id);
        c.widget = box;
    } else {
        c.widget = new QWidget(this);
    }
    if (row.kind == CtlKind::Row) {
        c.row = new QHBoxLayout(c.widget);
        c.row->setContentsMargins(0, 0, 0, 0);
    } else {
        c.grid = new QGridLayout(c.widget);
        // Group and Column get grids; only Column drops the margins.
        if (row.kind == CtlKind::Column)
            c.grid->setContentsMargins(0, 0, 0, 0);
    }
    // Placed into the enclosing container before being pushed, so later rows nest inside it.
    PlaceSingle(c.widget);
    m_Open.push_back(c);
}

void CTableDialog::CloseContainer()
{
    Container& c = m_Open.back();
    // A stretch after the last widget packs a row to the left and a grid to the top.
    if (c.row)
        c.row->addStretch(1);
    else
        c.grid->setRowStretch(c.nextGridRow, 1);
    m_Open.pop_back();
}

void CTableDialog::Place(QWidget* label, QWidget* main, QWidget* tail, bool upright)
{
    Container& c = m_Open.back();
    // In a grid, label, main control and tail take columns 0, 1 and 2 of one row.
    if (c.grid && !upright) {
        const int r = c.nextGridRow++;
        if (label)
            c.grid->addWidget(label, r, 0);
        c.grid->addWidget(main, r, 1, AlignmentFor(main));
        if (tail)
            c.grid->addWidget(tail, r, 2);
        return;
    }
    // Upright controls, and anything in a row, become one small stack.
    auto* stack = new QWidget(this);
    QBoxLayout* layout = upright ? static_cast<QBoxLayout*>(new QVBoxLayout(stack))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(stack));
    layout->setContentsMargins(0, 0, 0, 0);
    // Upright stacks centre each widget horizontally.
    const Qt::Alignment centre = upright ? Qt::AlignHCenter : Qt::Alignment();
    for (QWidget* w : {label, main, tail})
        if (w)
            layout->addWidget(w, 0, centre);
    PlaceSingle(stack);
}

void CTableDialog::PlaceSingle(QWidget* widget)
{
    Container& c = m_Open.back();
    // In a grid a single widget spans all three columns of its own row.
    if (c.row)
        c.row->addWidget(widget);
    else
        c.grid->addWidget(widget, c.nextGridRow++, 0, 1, 3, AlignmentFor(widget));
}

QWidget* CTableDialog::MakeLabel(const CtlRow& row)
{
    if (row.label.empty())
        return nullptr;
    auto* label = new QLabel(QString::fromStdString(row.label), this);
    // Registered with the row so it is enabled and disabled with its control, but given no item
    // id.
    Register(row.id, label, 0);
    return label;
}

void CTableDialog::Register(int rowId, QWidget* widget, int widgetId)
{
    // Widget id 0 means no item id; row id 0 keeps the widget out of the enabling table.
    if (widgetId != 0)
        SetDlgItemId(widget, widgetId);
    if (rowId != 0)
        m_RowWidgets[rowId].push_back(widget);
}

void CTableDialog::BuildPair(const CtlRow& row)
{
    QWidget* label = MakeLabel(row);
    auto* edit = new QLineEdit(this);
    // Fixed: a dialog squeezed to its minimum (a small screen) still shows
    // the whole number.
    edit->setFixedWidth(kEditWidth);
    if (row.editLimit > 0)
        edit->setMaxLength(row.editLimit);
    QSlider* slider = MakeSlider(row.upright, this);
    Register(row.id, edit, row.id);
    Register(row.id, slider, row.id2);
    // Upright: label, edit and slider from top to bottom; otherwise label, slider and edit from
    // left to right. Both widgets are registered under the row id, so a rule disables them
    // together.
    if (row.upright)
        Place(label, edit, slider, true);
    else
        Place(label, slider, edit, false);
    // The pair object is only created here; InitPair binds it to the widgets when the dialog is
    // first shown.
    if (row.kind == CtlKind::RealPair)
        m_RealPairs[row.id] = std::make_unique<CDblSldrPair>();
    else
        m_IntPairs[row.id] = std::make_unique<CIntSldrPair>();
    m_Rows.push_back({row, edit, slider, nullptr});
}

void CTableDialog::BuildCheck(const CtlRow& row)
{
    auto* box = new QCheckBox(QString::fromStdString(row.label), this);
    Register(row.id, box, row.id);
    PlaceSingle(box);
    // The lambda holds a copy of the row; it writes whichever pointer is bound, then notifies.
    connect(box, &QCheckBox::clicked, this, [this, row](bool checked) {
        if (row.pInt)
            *row.pInt = checked ? 1 : 0;
        if (row.pBool)
            *row.pBool = checked;
        OnControl(row.id, CtlEvent::Clicked);
    });
    m_Rows.push_back({row, box, nullptr, nullptr});
}

void CTableDialog::BuildRadio(const CtlRow& row)
{
    auto* radio = new QRadioButton(QString::fromStdString(row.label), this);
    Register(row.id, radio, row.id);
    PlaceSingle(radio);
    connect(radio, &QRadioButton::clicked, this, [this, row] {
        if (row.pInt)
            *row.pInt = row.radioValue;
        OnControl(row.id, CtlEvent::Clicked);
    });
    m_Rows.push_back({row, radio, nullptr, nullptr});
}

void CTableDialog::BuildCombo(const CtlRow& row)
{
    QWidget* label = MakeLabel(row);
    auto* combo = new QComboBox(this);
    for (const std::string& item : row.items)
        combo->addItem(QString::fromStdString(item));
    Register(row.id, combo, row.id);
    Place(label, combo, nullptr, false);
    // activated comes from the user only; loading the list does not echo.
    connect(combo, &QComboBox::activated, this, [this, row, combo](int index) {
        if (row.read)
            row.read(combo);
        else if (row.pInt)
            *row.pInt = index;
        OnControl(row.id, CtlEvent::SelChanged);
    });
    m_Rows.push_back({row, combo, nullptr, nullptr});
}

void CTableDialog::BuildColorButton(const CtlRow& row)
{
    auto* button = new QPushButton(QString::fromStdString(row.label), this);
    auto* swatch = new CColorSwatch(this);
    swatch->setFixedSize(48, 22);
    Register(row.id, button, row.id);
    Register(row.id, swatch, row.id2);
    Place(button, swatch, nullptr, false);
    // The click goes to ChooseColor, which repaints the swatch found by id2.
    connect(button, &QPushButton::clicked, this, [this, row] { ChooseColor(row.id, row.id2, row.pColor); });
    m_Rows.push_back({row, button, nullptr, swatch});
}

void CTableDialog::BuildColorSwatch(const CtlRow& row)
{
    QWidget* label = MakeLabel(row);
    auto* swatch = new CColorSwatch(this, row.pColor != nullptr);
    swatch->setFixedSize(48, 22);
    Register(row.id, swatch, row.id);
    Place(label, swatch, nullptr, false);
    // The swatch is its own button: the same id names the row and the swatch to repaint.
    connect(swatch, &CColorSwatch::clicked, this, [this, row] { ChooseColor(row.id, row.id, row.pColor); });
    m_Rows.push_back({row, swatch, nullptr, swatch});
}

void CTableDialog::BuildEdit(const CtlRow& row)
{
    QWidget* label = MakeLabel(row);
    auto* edit = new QLineEdit(this);
    edit->setFixedWidth(kEditWidth);
    if (row.editLimit > 0)
        edit->setMaxLength(row.editLimit);
    Register(row.id, edit, row.id);
    Place(label, edit, nullptr, false);
    // textEdited comes from the user only; loading the box does not echo.
    connect(edit, &QLineEdit::textEdited, this, [this, row](const QString& text) {
        if (row.pText)
            *row.pText = text.toStdString();
        OnControl(row.id, CtlEvent::TextChanged);
    });
    // editingFinished, on Return or loss of focus, sends EditDone apart from the TextChanged
    // events of typing.
    connect(edit, &QLineEdit::editingFinished, this, [this, row] { OnControl(row.id, CtlEvent::EditDone); });
    m_Rows.push_back({row, edit, nullptr, nullptr});
}

void CTableDialog::BuildButton(const CtlRow& row)
{
    auto* button = new QPushButton(QString::fromStdString(row.label), this);
    button->setAutoDefault(false);  // Return keeps meaning OK
    // Fixed size keeps it at its natural width, left-aligned by AlignmentFor.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Register(row.id, button, row.id);
    PlaceSingle(button);
    connect(button, &QPushButton::clicked, this, [this, row] {
        if (row.onClick)
            row.onClick();
        OnControl(row.id, CtlEvent::Clicked);
    });
    m_Rows.push_back({row, button, nullptr, nullptr});
}

void CTableDialog::BuildText(const CtlRow& row)
{
    auto* label = new QLabel(QString::fromStdString(row.label), this);
    Register(row.id, label, row.id);
    PlaceSingle(label);
    m_Rows.push_back({row, label, nullptr, nullptr});
}

void CTableDialog::BuildSlider(const CtlRow& row)
{
    QSlider* slider = MakeSlider(row.upright, this);
    // The limits are stored as doubles in the row and truncated to ints here.
    SetSliderRangeQuietly(slider, static_cast<int>(row.min), static_cast<int>(row.max));
    Register(row.id, slider, row.id);
    PlaceSingle(slider);
    // valueChanged also fires for changes made by code; LoadRow sets the position through
    // SetSliderQuietly.
    connect(slider, &QSlider::valueChanged, this, [this, row](int position) {
        if (row.pInt)
            *row.pInt = position;
        OnControl(row.id, CtlEvent::Scrolled);
    });
    // Stored as both control and slider so LoadRow finds it in built.slider.
    m_Rows.push_back({row, slider, slider, nullptr});
}

void CTableDialog::BuildPreview(const CtlRow& row)
{
    auto* area = new CPaintArea(this);
    area->setFixedSize(row.width, row.height);
    Register(row.id, area, row.id);
    PlaceSingle(area);
    m_Rows.push_back({row, area, nullptr, nullptr});
}

void CTableDialog::ChooseColor(int rowId, int swatchId, COLORREF* colour)
{
    // Nothing happens without a bound colour or when the colour dialog is cancelled.
    if (!colour || !DoChooseColorDlg(colour))
        return;
    PaintColorRect(this, swatchId, *colour);
    OnControl(rowId, CtlEvent::ColorChosen);
}

void CTableDialog::AddButtonBox(bool withHelp)
{
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    if (withHelp)
        buttons |= QDialogButtonBox::Help;
    auto* box = new QDialogButtonBox(buttons, this);
    // The standard buttons get the usual item ids, so code can find them by IDOK, IDCANCEL or
    // IDHELP.
    SetDlgItemId(box->button(QDialogButtonBox::Ok), IDOK);
    SetDlgItemId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    if (withHelp)
        SetDlgItemId(box->button(QDialogButtonBox::Help), IDHELP);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(box, &QDialogButtonBox::helpRequested, this, [this] { OnHelp(); });
    // Added to the main layout after the body, so the buttons sit beneath the controls and side
    // panel.
    m_pMainLayout->addWidget(box);
}

void CTableDialog::EnableWhen(std::vector<int> rowIds, std::function<bool()> enabled)
{
    // Stored only; UpdateEnabling evaluates the rule at first show and after every control event.
    m_EnableRules.emplace_back(std::move(rowIds), std::move(enabled));
}

void CTableDialog::InitDialog()
{
    // Both setVisible and showEvent call this, so the flag makes the second call do nothing.
    if (m_bInitDone)
        return;
    m_bInitDone = true;
    // Order matters: pairs are bound before LoadControls sets them, OnInitDialog runs on loaded
    // controls and may change them, and the rules are applied last to what it leaves.
    for (const BuiltRow& built : m_Rows)
        InitPair(built);
    LoadControls();
    OnInitDialog();
    UpdateEnabling();
}

void CTableDialog::InitPair(const BuiltRow& built)
{
    const CtlRow& row = built.row;
    if (row.kind != CtlKind::RealPair && row.kind != CtlKind::IntPair)
        return;
    auto* edit = static_cast<QLineEdit*>(built.control);
    // Changes made through the pair reach OnControl under the row's id.
    auto notify = [this, id = row.id](CtlEvent event) { OnControl(id, event); };
    if (row.kind == CtlKind::RealPair) {
        CDblSldrPair& pair = *m_RealPairs.at(row.id);
        pair.SetChangeNotifier(notify);
        // A bound pair reads and writes the caller's value; an unbound one keeps its own, starting
        // at min.
        if (row.pReal)
            pair.Init(row.pReal, row.min, row.max, edit, built.slider, this, row.noInvalidate, row.format,
                      row.inverted);
        else
            pair.InitLocal(row.min, row.min, row.max, edit, built.slider, this, row.noInvalidate, row.format,
                           row.inverted);
    } else {
        CIntSldrPair& pair = *m_IntPairs.at(row.id);
        pair.SetChangeNotifier(notify);
        const int min = static_cast<int>(row.min);
        const int max = static_cast<int>(row.max);
        if (row.pInt)
            pair.Init(row.pInt, min, max, edit, built.slider, this, row.noInvalidate, row.format);
        else
            pair.InitLocal(min, min, max, edit, built.slider, this, row.noInvalidate, row.format);
    }
}

void CTableDialog::LoadControls()
{
    for (const BuiltRow& built : m_Rows)
        LoadRow(built);
}

void CTableDialog::LoadRow(const BuiltRow& built)
{
    const CtlRow& row = built.row;
    switch (row.kind) {
    case CtlKind::RealPair:
        // Only pairs bound to a value are loaded; an unbound one keeps what it has.
        if (CDblSldrPair* pair = RealPairOf(row.id); pair && pair->m_pVal)
            pair->SetVal(*pair->m_pVal);
        break;
    case CtlKind::IntPair:
        if (CIntSldrPair* pair = IntPairOf(row.id); pair && pair->m_piVal)
            pair->SetIntVal(*pair->m_piVal);
        break;
    case CtlKind::Check:
        if (row.pInt || row.pBool)
            static_cast<QCheckBox*>(built.control)->setChecked(row.pInt ? *row.pInt != 0 : *row.pBool);
        break;
    case CtlKind::Radio:
        if (row.pInt)
            static_cast<QRadioButton*>(built.control)->setChecked(*row.pInt == row.radioValue);
        break;
    case CtlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(built.control);
        if (row.fill)
            row.fill(combo);
        else if (row.pInt)
            combo->setCurrentIndex(*row.pInt < combo->count() ? *row.pInt : -1);
        break;
    }
    case CtlKind::ColorButton:
    case CtlKind::ColorSwatch:
        if (row.pColor)
            built.swatch->SetColor(*row.pColor);
        break;
    case CtlKind::Slider:
        if (row.pInt)
            SetSliderQuietly(built.slider, *row.pInt);
        break;
    case CtlKind::Edit:
        if (row.pText)
            static_cast<QLineEdit*>(built.control)->setText(QString::fromStdString(*row.pText));
        break;
    default:
        break;
    }
}

void CTableDialog::UpdateEnabling()
{
    for (const auto& [ids, enabled] : m_EnableRules) {
        // Each rule is evaluated once per pass; a later rule naming the same id overrides an
        // earlier one.
        const bool on = enabled();
        for (int id : ids) {
            const auto found = m_RowWidgets.find(id);
            // Ids with registered widgets switch all of them, such as a pair's label, edit and
            // slider; other ids fall back to the dialog item of that id.
            if (found != m_RowWidgets.end()) {
                for (QWidget* w : found->second)
                    w->setEnabled(on);
            } else if (QWidget* w = Item(id)) {
                w->setEnabled(on);
            }
        }
    }
    OnEnablingUpdated();
}

CDblSldrPair* CTableDialog::RealPairOf(int editId) const
{
    // Keyed by the edit box's id; null for any other id.
    const auto found = m_RealPairs.find(editId);
    return found == m_RealPairs.end() ? nullptr : found->second.get();
}

CIntSldrPair* CTableDialog::IntPairOf(int editId) const
{
    const auto found = m_IntPairs.find(editId);
    return found == m_IntPairs.end() ? nullptr : found->second.get();
}

void CTableDialog::OnControl(int /*id*/, CtlEvent /*event*/)
{
    // The default reaction to every control event: rerun the rules and schedule a repaint.
    UpdateEnabling();
    update();
}

void CTableDialog::OnHelp()
{
    AppServices().ShowHelp(nullptr);
}

void CTableDialog::setVisible(bool visible)
{
    if (visible) {
        // Initialised before the base call so the first frame already shows the loaded values.
        InitDialog();
        KeepTitleWhole(this);
    }
    QDialog::setVisible(visible);
}

void CTableDialog::showEvent(QShowEvent* event)
{
    InitDialog();
    QDialog::showEvent(event);
}

void CTableDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}
