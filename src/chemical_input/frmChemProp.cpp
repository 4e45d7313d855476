/*
 * Builds the chemical properties window at fixed twip positions, wires its buttons and boxes to
 * their reactions, and moves the focus between the entry boxes with Up and Down. The constructor
 * runs buildControls before connectReactions, because the connections and event filters look up
 * the boxes that buildControls makes. The three type frames share one place on the window, and so
 * do the two half-life frames; ShowTypeFrames makes one pair visible from the type caption in
 * Label4. OK checks the entries and writes them into the model state. Cancel writes back the
 * entries kept in the snapshot and the model state kept at opening. Both only hide the window.
 */
#include "chemical_input/frmChemProp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "chemical_input/chem_snapshot.h"
#include "chemical_input/frmNewChem.h"
#include "database_ops/db_protocol.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/widgets/entry_box.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/record_name_box.h"
#include "platform/widgets/title_strip.h"
#include "workflow/workflow_events.h"

namespace {
// Every caption and box uses this 8.25-point face; Bold gives the same size in bold for headings,
// frame titles and the main buttons.
QFont Normal() { return FormFont(8.25); }
QFont Bold() { return FormFont(8.25, true); }

// Each helper places a child at a box given in twips, with the normal font, under the object name
// it is given.
QLabel* RowLabel(QWidget* parent, const std::string& name, const QString& caption, TwipsBox box)
{
    return MakeControl<QLabel>(parent, name.c_str(), box, caption, Normal());
}

QLineEdit* Entry(QWidget* parent, const std::string& name, TwipsBox box)
{
    return MakeControl<QLineEdit>(parent, name.c_str(), box, Normal());
}

// Builds an indexed object name, for example Indexed("txtChemT1Data", 2) gives "txtChemT1Data(2)".
std::string Indexed(const char* array, int index) { return std::string(array) + "(" + std::to_string(index) + ")"; }

// True only while a registered window of that name exists and is visible; a window never created
// counts as not shown.
bool DialogShown(const char* name)
{
    const KForm* dialog = FormRegistry::find(name);
    return dialog != nullptr && dialog->isVisible();
}
}  // namespace

frmChemProp::frmChemProp()
{
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimize or
    // maximize buttons, so the window is left through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Chemical Properties"));
    // The size is fixed, which the absolute twip positions of every control depend on.
    setFixedSize(Twips(9030), Twips(6585));
    setFont(Normal());
    // The window owns its cursor for its whole life; the database dialogs receive only a raw
    // pointer to it through DatabaseDialogLink.
    dbL3 = std::make_unique<DataControl>();
    buildControls();
    connectReactions();
}

frmChemProp::~frmChemProp()
{
    // Hiding on the way out must run no reaction on half-destroyed controls.
    for (QObject* control : findChildren<QObject*>()) {
        // Only connections whose receiver is this window are removed; connections between the
        // children themselves stay.
        disconnect(control, nullptr, this, nullptr);
    }
}

void frmChemProp::buildControls()
{
    lblTitle = MakeControl<QLabel>(this, "lblTitle", {-15, 0, 9045, 255}, QStringLiteral("Chemical Properties"),
                                   FormFont(9.75, true));
    // This same label is greyed by GreyTitleStrip whenever a modal dialog opens from this window,
    // and it is handed to the database dialogs as their title strip.
    MakeTitleStrip(lblTitle);

    Label1 = RowLabel(this, "Label1", QStringLiteral("Chemical Name"), {240, 375, 2055, 255});
    cboChemName = MakeControl<QComboBox>(this, "cboChemName", {2400, 330, 2895, 315}, Normal());
    MakeRecordNameBox(cboChemName);
    cboChemName->setMaxVisibleItems(20);
    Label2 = RowLabel(this, "Label2", QStringLiteral("Type of Chemical"), {240, 720, 2055, 255});
    Label4 = MakeControl<QLabel>(this, "Label4", {2400, 720, 1455, 255}, Normal());
    // Plain text, so a stored type string shows as written and is never read as rich-text markup.
    Label4->setTextFormat(Qt::PlainText);
    cmdNewChem = MakeButton(this, "cmdNewChem", QStringLiteral("&New Chemical"), {7320, 360, 1455, 375}, Bold());

    fmCommon = MakeControl<QGroupBox>(this, "fmCommon", {240, 1080, 4080, 1095});
    Label3 = RowLabel(fmCommon, "Label3", QStringLiteral("Molar Mass (g/mol)"), {120, 255, 2200, 255});
    Text1 = Entry(fmCommon, "Text1", {2400, 240, 975, 285});
    Label7 = RowLabel(fmCommon, "Label7", QStringLiteral("Data Temperature"), {120, 615, 2200, 255});
    Text2 = Entry(fmCommon, "Text2", {2400, 600, 975, 285});

    // The half-life boxes are wide enough for a negligible half-life read back
    // as stored, 100000000000; the row names and the tick boxes make room.
    fmHLT1 = MakeControl<QGroupBox>(this, "fmHLT1", {240, 2280, 4080, 3180});
    MakeControl<QLabel>(fmHLT1, "Label9", {1020, 360, 1260, 255}, QStringLiteral("Half-life (h)"), Bold())
        ->setAlignment(Qt::AlignCenter);
    MakeControl<QLabel>(fmHLT1, "Label10", {2205, 360, 540, 255}, QStringLiteral("Ngble"), Bold());
    auto* energyHead = MakeControl<QLabel>(fmHLT1, "Label11", {2700, 180, 1335, 495},
                                           QStringLiteral("Activation Energy (kJ/mol)"), Bold());
    energyHead->setAlignment(Qt::AlignCenter);
    energyHead->setWordWrap(true);
    fmHLT23 = MakeControl<QGroupBox>(this, "fmHLT23", {240, 2280, 4080, 3180});
    MakeControl<QLabel>(fmHLT23, "Label12", {1200, 360, 1560, 255}, QStringLiteral("Half-life (h)"), Bold())
        ->setAlignment(Qt::AlignCenter);
    // Both columns share HLText. The type-1 column has uncaptioned ticks under the "Ngble" heading
    // and an energy box at 2790. The other column has wide "Negligible" ticks, passes energyLeft
    // 0, and its frame has no energy heading.
    columnT1.Build(fmHLT1, {.column = "T1", .labelWidth = 880, .boxLeft = 1020, .boxWidth = 1260,
                            .tickLeft = 2340, .tickWidth = 255, .tickCaption = {}, .energyLeft = 2790});
    columnT23.Build(fmHLT23, {.column = "T23", .labelWidth = 1000, .boxLeft = 1200, .boxWidth = 1560,
                              .tickLeft = 2880, .tickWidth = 1095, .tickCaption = QStringLiteral("Negligible"),
                              .energyLeft = 0});

    // The three type frames take the same box. Only the one picked by ShowTypeFrames is visible.
    FrameType1 = MakeControl<QGroupBox>(this, "FrameType1", {4560, 1080, 4215, 3975},
                                        QStringLiteral("Data for Type 1"), Bold());
    const std::array<QString, 4> t1Labels = {QStringLiteral("Water Solubility"), QStringLiteral("Vapour Pressure (Pa)"),
                                             QStringLiteral("Log Kow"), QStringLiteral("Melting Point")};
    for (int k = 0; k < 4; ++k) {
        // Rows are 480 twips apart, and each caption sits 15 below its box: for k = 3 the caption
        // top is 495 + 1440 = 1935 and the box top is 1920.
        QLabel* label = RowLabel(FrameType1, Indexed("lblT1Data", k), t1Labels[k], {120, 495 + 480 * k, 2700, 255});
        // The first and last captions get fixed object names and members, because ShowUnitCaptions
        // rewrites their text with the model's unit signs.
        if (k == 0) {
            Label8 = label;
            Label8->setObjectName(QStringLiteral("Label8"));
        } else if (k == 3) {
            Label26 = label;
            Label26->setObjectName(QStringLiteral("Label26"));
        }
        txtChemT1Data[k] = Entry(FrameType1, Indexed("txtChemT1Data", k), {2880, 480 + 480 * k, 1095, 285});
    }
    MakeControl<QLabel>(FrameType1, "Label25", {120, 2430, 2700, 255}, QStringLiteral("Enthalpy  (kJ/mol)"), Bold());
    RowLabel(FrameType1, "Label27", QStringLiteral("Kow"), {600, 2820, 2100, 255});
    txtDeltaH[0] = Entry(FrameType1, "txtDeltaH(0)", {2880, 2805, 1095, 285});
    RowLabel(FrameType1, "Label28", QStringLiteral("Kaw"), {600, 3255, 2100, 255});
    txtDeltaH[1] = Entry(FrameType1, "txtDeltaH(1)", {2880, 3240, 1095, 285});

    FrameType2 = MakeControl<QGroupBox>(this, "FrameType2", {4560, 1080, 4215, 3975},
                                        QStringLiteral("Partition Coefficients for Type 2"), Bold());
    const std::array<const char*, 7> t2Labels = {
        "Air-Water  (dimensionless)", "Soil-Water  (L/kg)",           "Sediment-Water  (L/kg)",
        "Suspended Particles-Water  (L/kg)", "Fish-Water  (L/kg)", "Aerosol-Water  (dimensionless)",
        "Vegetation-Water  (dimensionless)"};
    FrameType3 = MakeControl<QGroupBox>(this, "FrameType3", {4560, 1080, 4215, 3975},
                                        QStringLiteral("Partition Coefficients for Type 3"), Bold());
    const std::array<const char*, 7> t3Labels = {"Water-Air", "Soil-Air",    "Sediment-Air", "Suspended Particles-Air",
                                                 "Fish-Air",  "Aerosol-Air", "Vegetation-Air"};
    for (int k = 0; k < 7; ++k) {
        RowLabel(FrameType2, Indexed("lblT2Data", k), QString::fromLatin1(t2Labels[k]), {120, 495 + 480 * k, 2700, 255});
        txtChemT2Data[k] = Entry(FrameType2, Indexed("txtChemT2Data", k), {2880, 480 + 480 * k, 1095, 285});
        // Type-3 rows start 120 higher than type-2 rows, so the last box (k = 6) ends at 360 +
        // 2880 + 285 = 3525, above the note at 3720.
        RowLabel(FrameType3, Indexed("lblT3Data", k), QString::fromLatin1(t3Labels[k]), {120, 375 + 480 * k, 2700, 255});
        txtChemT3Data[k] = Entry(FrameType3, Indexed("txtChemT3Data", k), {2880, 360 + 480 * k, 1095, 285});
    }
    MakeControl<QLabel>(FrameType3, "Label29", {120, 3720, 3975, 255},
                        QStringLiteral("Note that all values are dimensionless"), Normal())
        ->setAlignment(Qt::AlignCenter);
    // All frames start hidden. Nothing type-specific shows until a record sets Label4 and
    // ShowTypeFrames runs.
    for (QGroupBox* frame : {FrameType1, FrameType2, FrameType3, fmHLT1, fmHLT23}) {
        frame->hide();
    }

    frDatabase = MakeControl<QGroupBox>(this, "frDatabase", {4560, 5160, 4215, 930},
                                        QStringLiteral("Database Operations"), Bold());
    cmdSave = MakeButton(frDatabase, "cmdSave", QStringLiteral("Save"), {960, 360, 1095, 375}, Normal());
    cmdDBDel = MakeButton(frDatabase, "cmdDBDel", QStringLiteral("Delete"), {2280, 360, 1095, 375}, Normal());

    cmdCPOK = MakeButton(this, "cmdCPOK", QStringLiteral("O&K"), {5040, 6120, 1095, 375}, Bold());
    cmdCPOK->setDefault(true);
    cdmCPCanc = MakeButton(this, "cdmCPCanc", QStringLiteral("&Cancel"), {6360, 6120, 1095, 375}, Bold());
    setCancelButton(cdmCPCanc);
    cmdCPHelp = MakeButton(this, "cmdCPHelp", QStringLiteral("&Help"), {7635, 6120, 1095, 375}, Bold());

    // Only the entry boxes and buttons take the focus by Tab, in reading order.
    QWidget* previous = cboChemName;
    // Each call puts the next widget directly after the previous one in the Tab chain: name list,
    // New Chemical, molar mass, data temperature.
    for (QWidget* next : std::initializer_list<QWidget*>{cmdNewChem, Text1, Text2}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void frmChemProp::connectReactions()
{
    // Typing in the name only clears its highlight. Picking a name from the list runs
    // cboChemName_Click through OnNamePicked.
    connect(cboChemName, &QComboBox::editTextChanged, this, [this] { cboChemName_Change(); });
    OnNamePicked(cboChemName, this, [this] { cboChemName_Click(); });
    connect(cmdCPOK, &QPushButton::clicked, this, &frmChemProp::cmdCPOK_Click);
    connect(cdmCPCanc, &QPushButton::clicked, this, &frmChemProp::cdmCPCanc_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmChemProp::cmdSave_Click);
    connect(cmdDBDel, &QPushButton::clicked, this, &frmChemProp::cmdDBDel_Click);
    connect(cmdNewChem, &QPushButton::clicked, this, &frmChemProp::cmdNewChem_Click);
    connect(cmdCPHelp, &QPushButton::clicked, this, &frmChemProp::cmdCPHelp_Click);

    // The half-life columns react on their own; the other boxes' change
    // reactions only take a highlight away.
    std::vector<QLineEdit*> plain = {Text1, Text2};
    // The energy boxes are taken from index 1 because index 0 of each column array is unused.
    plain.insert(plain.end(), txtChemT1Data.begin(), txtChemT1Data.end());
    plain.insert(plain.end(), txtChemT2Data.begin(), txtChemT2Data.end());
    plain.insert(plain.end(), txtChemT3Data.begin(), txtChemT3Data.end());
    plain.insert(plain.end(), txtEnergy.begin() + 1, txtEnergy.end());
    for (QLineEdit* box : plain) {
        connect(box, &QLineEdit::textChanged, this, [box] { SetNormalBack(box); });
    }
    // A change in either enthalpy box clears the highlight of both.
    for (QLineEdit* box : txtDeltaH) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            SetNormalBack(txtDeltaH[0]);
            SetNormalBack(txtDeltaH[1]);
        });
    }

    // Arrow keys of every entry box.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != cboChemName->lineEdit()) {
            box->installEventFilter(this);
        }
    }
}

// The copy stays until Cancel hands it to PutBackChemicalInputs.
void frmChemProp::KeepForCancel(const ChemicalInputs& found) { openedWith_ = found; }

// Empty when no record is shown, or when the shown record has a type other than 1, 2 or 3.
std::string frmChemProp::TypeCaption() const { return Label4->text().toStdString(); }

void frmChemProp::ShowTypeFrames(const std::string& type)
{
    // An empty or unknown type leaves whichever frames were already shown; SetFormValues calls
    // HideTypeFrames when they must go.
    if (type != "1" && type != "2" && type != "3") {
        return;
    }
    FrameType1->setVisible(type == "1");
    fmHLT1->setVisible(type == "1");
    FrameType2->setVisible(type == "2");
    FrameType3->setVisible(type == "3");
    // Types 2 and 3 share the half-life frame that has no energies, so "2" shows FrameType2
    // together with fmHLT23.
    fmHLT23->setVisible(type != "1");
}

// ---- Reactions ----

void frmChemProp::cboChemName_Change() { SetNormalBack(cboChemName); }

bool frmChemProp::MayMoveFocus() const
{
    // Both half-life columns call this through the lambda given at their construction before they
    // move the focus.
    return isVisible() && !DialogShown("frmDatabaseOp") && !DialogShown("frmNewChem");
}

void frmChemProp::JudgeTypedHalfLives()
{
    columnT1.JudgeTyped();
    columnT23.JudgeTyped();
}

void frmChemProp::cmdCPOK_Click()
{
    // Runs before the checks, so a half-life typed up to the negligible bound is already ticked
    // when HalfLivesPass judges the column.
    JudgeTypedHalfLives();
    // The checks run under the default pointer: their messages ask the user to act.
    Model().InputError = 0;
    CheckFields();
    if (Model().InputError != 0) {
        return;
    }
    // The window is hidden before the values are written. entriesAccepted_ then stops
    // ReadTableAtOpening from replacing these entries with the first record.
    hide();
    entriesAccepted_ = true;
    AssignVar();
    Model().DbOpMode.clear();
    WorkflowEvents::Report(WorkflowEvent::ChemicalAccepted);
}

void frmChemProp::cdmCPCanc_Click()
{
    // -1 asks SnapshotChemForm to write the kept entries back into the boxes; that call clears the
    // flag itself.
    Model().RestoreSnapshot = -1;
    SnapshotChemForm();
    Model().DbOpMode.clear();
    hide();
    // The model's chemical part returns to what it was at opening, which also undoes values that a
    // database reload wrote into it in the meantime.
    PutBackChemicalInputs(openedWith_, Model());
    WorkflowEvents::Report(WorkflowEvent::ChemicalCancelled);
}

void frmChemProp::cmdNewChem_Click()
{
    // The title strip stays grey while the modal dialog is up.
    GreyTitleStrip(lblTitle);
    Form<frmNewChem>().ShowModal();
}

void frmChemProp::cmdCPHelp_Click()
{
    GreyTitleStrip(lblTitle);
    // The focus is moved to OK before help opens, so no entry box is left focused.
    cmdCPOK->setFocus();
    Model().HelpTopic = "CHEMPROP";
    Form<frmHelp3>().ShowModal();
}

bool frmChemProp::EntryKeyDown(QWidget* box, int keyCode)
{
    // Any other key goes on to the box's own handling.
    if (keyCode != Qt::Key_Up && keyCode != Qt::Key_Down) {
        return false;
    }
    const bool up = keyCode == Qt::Key_Up;
    const std::string type = TypeCaption();
    QWidget* target = nullptr;
    // Gives the position of box in one of the fixed arrays, or -1 when it is not there.
    auto indexIn = [box](const auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i] == box) {
                return int(i);
            }
        }
        return -1;
    };
    if (box == Text1) {
        target = up ? static_cast<QWidget*>(cboChemName) : Text2;
    } else if (box == Text2) {
        // Down from the data temperature enters row 1 of the half-life column of the type shown:
        // the type-1 column for "1", otherwise the shared column.
        target = up ? Text1 : (type == "1" ? txtT1HL[1] : txtT23HL[1]);
    } else if (const auto t1 = columnT1.ArrowTarget(box, up, Text2, txtChemT1Data[0])) {
        target = *t1;
    } else if (const auto t23 = columnT23.ArrowTarget(box, up, Text2,
                                                      type == "2"   ? txtChemT2Data[0]
                                                      : type == "3" ? txtChemT3Data[0]
                                                                    : nullptr)) {
        target = *t23;
    } else if (const int k = indexIn(txtChemT1Data); k >= 0) {
        // Type-1 data boxes link to their neighbours: Up from row 0 goes to the last energy box,
        // and Down from row 3 goes to the first enthalpy box.
        target = up ? (k == 0 ? txtEnergy[5] : txtChemT1Data[k - 1]) : (k == 3 ? txtDeltaH[0] : txtChemT1Data[k + 1]);
    } else if (box == txtDeltaH[0]) {
        target = up ? txtChemT1Data[3] : txtDeltaH[1];
    } else if (box == txtDeltaH[1]) {
        target = up ? static_cast<QWidget*>(txtDeltaH[0]) : cmdCPOK;
    } else if (const int k = indexIn(txtChemT2Data); k >= 0) {
        // For types 2 and 3, Up from the first coefficient goes to the last box of the shared
        // half-life column, and Down from the last coefficient goes to OK.
        target = up ? (k == 0 ? txtT23HL[5] : txtChemT2Data[k - 1])
                    : (k == 6 ? static_cast<QWidget*>(cmdCPOK) : txtChemT2Data[k + 1]);
    } else if (const int k = indexIn(txtChemT3Data); k >= 0) {
        target = up ? (k == 0 ? txtT23HL[5] : txtChemT3Data[k - 1])
                    : (k == 6 ? static_cast<QWidget*>(cmdCPOK) : txtChemT3Data[k + 1]);
    } else {
        return false;
    }
    // A listed box with no target still takes the key, so the arrow does nothing there.
    if (target != nullptr) {
        // With the Tab and Backtab reasons the focus arrives as it would by Tab, which makes
        // QLineEdit select its text.
        target->setFocus(up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

bool frmChemProp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box != nullptr && EntryKeyDown(box, static_cast<QKeyEvent*>(event)->key())) {
            // Returning true ends the key here, so the box never sees an arrow that moved the
            // focus away.
            return true;
        }
    }
    // Every other event, and every key EntryKeyDown did not use, goes to the base filter.
    return KForm::eventFilter(watched, event);
}
