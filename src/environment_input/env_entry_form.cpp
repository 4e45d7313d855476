/*
 * Builds the environment entry form in one of two kinds, window or dialog, as four tab pages of
 * captioned line edits placed in twips boxes through MakeControl. The form also handles
 * highlighting, arrow-key movement and focus for those boxes. The constructor builds the pages
 * first, then wires the highlight groups and installs the form as event filter on every box that
 * ValueBoxes lists. Highlight, FocusAfterCheck and CheckMessage are the hooks the field checks
 * use. pendingFocus_ holds a focus target until its page is in front, and inAreaFocusLoss_ keeps
 * AreaLostFocus from being re-entered.
 */
#include "env_entry_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/title_strip.h"

namespace {
QString Glyph(const std::string& sign, const char* fallback)
{
    // An empty model sign falls back to the UTF-8 literal. For example, an empty DegreeSign gives
    // U+00B0.
    return sign.empty() ? QString::fromUtf8(fallback) : QString::fromStdString(sign);
}
QString Squared() { return Glyph(Model().SquaredSign, "\u00B2"); }
QString Degree() { return Glyph(Model().DegreeSign, "\u00B0"); }

QLabel* Caption(QWidget* parent, const char* name, const QString& text, TwipsBox box,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Unless an alignment is given, captions are left-aligned and vertically centred.
    auto* label = MakeControl<QLabel>(parent, name, box, text);
    label->setAlignment(align);
    return label;
}

QLineEdit* Box(QWidget* parent, const char* name, TwipsBox box)
{
    return MakeControl<QLineEdit>(parent, name, box);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, TwipsBox box)
{
    auto* frame = MakeControl<QGroupBox>(parent, name, box, caption);
    frame->setFont(FormFont(8.25, true));
    return frame;
}

// Boxes inside a bold frame keep the window's regular font.
void RegularFont(QWidget* control) { control->setFont(FormFont(8.25)); }

// Indexed 1 to 13 like txtTransVelocities; entry 0 is a placeholder that keeps the indices
// aligned.
const char* const TransVelCaptions[14] = {"",
                                          "Air side air-water MTC",
                                          "Water side air-water MTC",
                                          "Rain rate",
                                          "Aerosol dry deposition",
                                          "Soil-air phase diffusion MTC",
                                          "Soil-water phase diffusion MTC",
                                          "Soil-air boundary layer MTC",
                                          "Sediment-water diffusion MTC",
                                          "Sediment deposition",
                                          "Sediment resuspension ",
                                          "Soil-water runoff rate",
                                          "Soil-solids runoff rate",
                                          "Leaf-air boundary layer MTC"};
}  // namespace

// Converted to UTF-8 std::string for the numeric text helpers.
std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

EnvEntryForm::EnvEntryForm(Kind kind) : kind_(kind)
{
    // The order below matters: the pages must exist before ConnectHighlightGroups and the filter
    // loop, because both read the box pointers the Build methods set.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(FormFont(8.25));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 9600, 255});
    lblTitle->setFont(FormFont(9.75, true));
    MakeTitleStrip(lblTitle);

    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", {120, 960, 9360, 5160});
    // The single & makes O the tab's mnemonic, and && shows a literal ampersand.
    const char* pageNames[4] = {"Dimensions", "Densities", "&Org. Carb. && Lipid", "Transport Velocities"};
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        // The pages are created without a parent; addTab hands them to the tab widget.
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        SSTab1->addTab(pages[i], QString::fromLatin1(pageNames[i]));
    }
    BuildDimensions(pages[0]);
    BuildDensities(pages[1]);
    BuildOrgCarb(pages[2]);
    BuildTransVel(pages[3]);
    ConnectHighlightGroups();

    for (QLineEdit* box : ValueBoxes()) {
        box->installEventFilter(this);
    }
}

// Coordinates are twips relative to the parent frame. Row i starts at 240 + 360 * i, so Air (i =
// 1) is at 600 like txtArea[1], and Sediment (i = 4) is at 1680 like lblArea[4].
void EnvEntryForm::BuildDimensions(QWidget* page)
{
    Frame1 = Frame(page, "Frame1", QString(), {120, 60, 4320, 600});
    RegularFont(Caption(Frame1, "lblTempCaption", "Environment Temperature  (" + Degree() + "C)", {120, 180, 2640, 285}));
    txtTemp = Box(Frame1, "txtTemp", {2880, 180, 1320, 285});
    RegularFont(txtTemp);

    fmAreaDepth = Frame(page, "fmAreaDepth", QString(), {120, 720, 4320, 2520});
    lblAreaTitle = Caption(fmAreaDepth, "lblAreaTitle", QString(), {1080, 240, 1440, 285}, Qt::AlignCenter);
    lblDepth = Caption(fmAreaDepth, "lblDepth", "Depth (m)", {2760, 240, 1320, 285}, Qt::AlignCenter);
    const char* rows[4] = {"Air", "Water", "Soil", "Sediment"};
    const char* depthNames[5] = {"", "txtDepth_1", "txtDepth_2", "txtDepth_3", "txtDepth_4"};
    for (int i = 1; i <= 4; ++i) {
        const int top = 240 + 360 * i;
        RegularFont(Caption(fmAreaDepth, "lblRow", rows[i - 1], {120, top, 900, 285}));
        txtDepth[i] = Box(fmAreaDepth, depthNames[i], {2760, top, 1320, 285});
        RegularFont(txtDepth[i]);
    }
    txtArea[1] = Box(fmAreaDepth, "txtArea_1", {1080, 600, 1560, 285});
    txtArea[2] = Box(fmAreaDepth, "txtArea_2", {1080, 960, 1560, 285});
    // Soil and sediment have no area box, only a "--" label; txtArea[3] holds the vegetation
    // fraction instead.
    lblArea[3] = Caption(fmAreaDepth, "lblArea_3", "--", {1080, 1320, 1560, 285}, Qt::AlignCenter);
    lblArea[4] = Caption(fmAreaDepth, "lblArea_4", "--", {1080, 1680, 1560, 285}, Qt::AlignCenter);
    RegularFont(Caption(fmAreaDepth, "lblVegArea", "Area fraction of Vegetation", {120, 2100, 2040, 285}));
    txtArea[3] = Box(fmAreaDepth, "txtArea_3", {2160, 2100, 1080, 285});
    RegularFont(Caption(fmAreaDepth, "lblVegUnit", "m" + Squared() + "/m" + Squared(), {3300, 2100, 900, 285}));
    for (int i = 1; i <= 3; ++i) {
        RegularFont(txtArea[i]);
    }
    for (int i = 3; i <= 4; ++i) {
        RegularFont(lblArea[i]);
    }
    RegularFont(lblAreaTitle);
    RegularFont(lblDepth);

    frmWWvel = Frame(page, "frmWWvel", QString(), {120, 3300, 4320, 1020});
    const bool dialog = kind_ == Kind::Dialog;
    RegularFont(Caption(frmWWvel, "lblWind", "Wind velocity (km/h)", {120, 180, 2520, 285}));
    RegularFont(Caption(frmWWvel, "lblWater", dialog ? "Water velcity (km/h)" : "Water velocity (km/h)",
                        {120, 600, 2520, 285}));
    txtVelocity[0] = Box(frmWWvel, "txtVelocity_0", {2760, 180, 1320, 285});
    txtVelocity[1] = Box(frmWWvel, "txtVelocity_1", {2760, 600, 1320, 285});
    RegularFont(txtVelocity[0]);
    RegularFont(txtVelocity[1]);

    fmVolFract = Frame(page, "fmVolFract", "Volume Fractions ", {4560, 60, 4560, 4260});
    struct Cell {
        int index;
        const char* caption;
        int column;
        int row;
    };
    // Each cell sets the index the checks use: 1 aerosol, 2 and 3 water, 4 to 6 soil, 7 and 8
    // sediment. Column and row place it on a 1140 by 960 grid. For example, index 6 sits at left
    // 3360, with its caption at 2220 and its box at 2520.
    const Cell cells[8] = {{1, "Aerosol", 0, 0}, {2, "Susp. Particles", 0, 1}, {3, "Fish", 1, 1},
                           {4, "Air", 0, 2},     {5, "Water", 1, 2},          {6, "Solids", 2, 2},
                           {7, "Water", 0, 3},   {8, "Solids", 1, 3}};
    const char* groups[4] = {"Air:", "Water:", "Soil:", "Sediment:"};
    const char* volNames[9] = {"",           "txtVolFract_1", "txtVolFract_2", "txtVolFract_3", "txtVolFract_4",
                               "txtVolFract_5", "txtVolFract_6", "txtVolFract_7", "txtVolFract_8"};
    for (int row = 0; row < 4; ++row) {
        RegularFont(Caption(fmVolFract, "lblGroup", groups[row], {120, 600 + 960 * row, 960, 285}));
    }
    for (const Cell& cell : cells) {
        const int left = 1080 + 1140 * cell.column;
        const int top = 300 + 960 * cell.row;
        // A caption takes the whole step between columns, centred over its box.
        RegularFont(
            Caption(fmVolFract, "lblVolCaption", cell.caption, {left - 30, top, 1140, 285}, Qt::AlignCenter));
        txtVolFract[cell.index] = Box(fmVolFract, volNames[cell.index], {left, top + 300, 1080, 285});
        RegularFont(txtVolFract[cell.index]);
    }
}

// Rows step 780 twips and columns 1560. Air and water densities are captions left empty here, and
// only txtDensity 1 to 6 are boxes. For example, box(6, 0, 4) puts the vegetation density at left
// 1260, top 3780.
void EnvEntryForm::BuildDensities(QWidget* page)
{
    fmDensity = Frame(page, "fmDensity", QString(), {120, 60, 6000, 4260});
    const char* rows[5] = {"Air: ", "Water:", "Soil:", "Sediment: ", "Vegetation:"};
    for (int row = 0; row < 5; ++row) {
        RegularFont(Caption(fmDensity, "lblDensRow", rows[row], {120, 660 + 780 * row, 1080, 285}));
    }
    auto column = [](int c) { return 1260 + 1560 * c; };
    auto captionTop = [](int row) { return 360 + 780 * row; };
    auto cellTop = [](int row) { return 660 + 780 * row; };
    auto head = [&](const char* text, int c, int row) {
        RegularFont(Caption(fmDensity, "lblDensHead", text, {column(c), captionTop(row), 1440, 285}, Qt::AlignCenter));
    };
    auto value = [&](const char* name, int c, int row) {
        auto* label = Caption(fmDensity, name, QString(), {column(c), cellTop(row), 1440, 285}, Qt::AlignCenter);
        RegularFont(label);
        return label;
    };
    auto box = [&](int index, int c, int row) {
        const char* names[7] = {"", "txtDensity_1", "txtDensity_2", "txtDensity_3",
                                "txtDensity_4", "txtDensity_5", "txtDensity_6"};
        txtDensity[index] = Box(fmDensity, names[index], {column(c), cellTop(row), 1440, 285});
        RegularFont(txtDensity[index]);
    };
    head("Air ", 0, 0);
    lblAirDens[0] = value("lblAirDens_0", 0, 0);
    head("Aerosol", 1, 0);
    box(1, 1, 0);
    head("Water", 0, 1);
    lblWaterDens[0] = value("lblWaterDens_0", 0, 1);
    head("Susp. Particles", 1, 1);
    box(2, 1, 1);
    head("Fish", 2, 1);
    box(3, 2, 1);
    head("Air", 0, 2);
    lblAirDens[1] = value("lblAirDens_1", 0, 2);
    head("Water", 1, 2);
    lblWaterDens[2] = value("lblWaterDens_2", 1, 2);
    head("Solid", 2, 2);
    box(4, 2, 2);
    head("Water", 0, 3);
    lblWaterDens[1] = value("lblWaterDens_1", 0, 3);
    head("Solid", 1, 3);
    box(5, 1, 3);
    box(6, 0, 4);

    // Only the window kind shows the notes beside the frame.
    if (kind_ == Kind::Window) {
        lblNote[1] = Caption(page, "lblNote_1", QString(), {6300, 240, 2880, 2160}, Qt::AlignLeft | Qt::AlignTop);
        lblNote[1]->setWordWrap(true);
        lblFishInfo = Caption(page, "lblFishInfo", "Density of fish refers to the mass of fish / volume of fish",
                              {6300, 2520, 2880, 900}, Qt::AlignLeft | Qt::AlignTop);
        lblFishInfo->setWordWrap(true);
    }
}

void EnvEntryForm::BuildOrgCarb(QWidget* page)
{
    fmOrgCarb = Frame(page, "fmOrgCarb", "Organic Carbon (g/g)", {240, 240, 4320, 1860});
    // The window lists suspended particles first, the dialog soil first; the
    // checks go by index either way.
    struct Row {
        int index;
        const char* caption;
    };
    const bool dialog = kind_ == Kind::Dialog;
    const Row windowRows[3] = {{5, "Suspended Particles"}, {3, "Soil Solids"}, {4, "Sediment Solids"}};
    const Row dialogRows[3] = {{3, "Soil"}, {4, "Sediment"}, {5, "Suspended Particles"}};
    // Only slots 3 to 5 are named; the empty entries keep the slot number equal to the index.
    const char* names[6] = {"", "", "", "txtOrgCarb_3", "txtOrgCarb_4", "txtOrgCarb_5"};
    for (int i = 0; i < 3; ++i) {
        const Row& row = dialog ? dialogRows[i] : windowRows[i];
        const int top = 420 + 480 * i;
        RegularFont(Caption(fmOrgCarb, "lblOrgCarbRow", row.caption, {120, top, 2520, 285}));
        txtOrgCarb[row.index] = Box(fmOrgCarb, names[row.index], {2760, top, 1320, 285});
        RegularFont(txtOrgCarb[row.index]);
    }

    fmLipid = Frame(page, "fmLipid", "Lipid (g/g)", {4800, 240, 4320, 1380});
    RegularFont(Caption(fmLipid, "lblFishLipid", "Fish Lipid", {120, 420, 2520, 285}));
    RegularFont(Caption(fmLipid, "lblVegLipid", "Vegetation Lipid", {120, 900, 2520, 285}));
    txtLipid[0] = Box(fmLipid, "txtLipid_0", {2760, 420, 1320, 285});
    txtLipid[1] = Box(fmLipid, "txtLipid_1", {2760, 900, 1320, 285});
    RegularFont(txtLipid[0]);
    RegularFont(txtLipid[1]);

    Frame2 = Frame(page, "Frame2", "Vegetation", {4800, 1800, 4320, 1380});
    RegularFont(Caption(Frame2, "lblBiomass", "Biomass  (kg/m" + Squared() + ")", {120, 420, 2520, 285}));
    RegularFont(Caption(Frame2, "lblLeafArea", "Leaf Area Index  (m" + Squared() + "/m" + Squared() + ")",
                        {120, 900, 2520, 285}));
    txtBiomass = Box(Frame2, "txtBiomass", {2760, 420, 1320, 285});
    txtLeafArea = Box(Frame2, "txtLeafArea", {2760, 900, 1320, 285});
    RegularFont(txtBiomass);
    RegularFont(txtLeafArea);
}

// Velocities 1 to 6 fill the left column and 7 to 13 the right, 440 twips apart. For example, k =
// 9 is row 2 on the right: caption at 4560, top 1240, box at 7560.
void EnvEntryForm::BuildTransVel(QWidget* page)
{
    fmTransVelocities = Frame(page, "fmTransVelocities", "Transport Velocities (m/h)", {120, 60, 9000, 3480});
    for (int k = 1; k <= 13; ++k) {
        const bool left = k <= 6;
        const int row = left ? k - 1 : k - 7;
        const int top = 360 + 440 * row;
        const int x = left ? 120 : 4560;
        RegularFont(Caption(fmTransVelocities, "lblTV", TransVelCaptions[k], {x, top, 2880, 285}));
        const QByteArray name = QStringLiteral("txtTransVelocities_%1").arg(k).toLatin1();
        txtTransVelocities[k] = Box(fmTransVelocities, name.constData(), {x + 3000, top, 1200, 285});
        RegularFont(txtTransVelocities[k]);
    }
    // These sit on the page itself, outside the bold frame, so they need no RegularFont.
    Caption(page, "lblScavenging", "Scavenging Ratio (unitless)", {240, 3720, 3480, 285});
    txtScavenging = Box(page, "txtScavenging", {3840, 3720, 1320, 285});
    Caption(page, "lblVegRain", "Fraction of rain intercepted by vegetation", {240, 4140, 3480, 285});
    txtVegRain = Box(page, "txtVegRain", {3840, 4140, 1320, 285});
}

// Lists every value box in a fixed order: page by page, and by index within each array. The writes
// total 1+3+4+2+8+6+3+2+1+1+13+1+1 = 46 boxes, so EnvironmentValueCount must be at least 46.
std::array<QLineEdit*, EnvironmentValueCount> EnvEntryForm::ValueBoxes() const
{
    std::array<QLineEdit*, EnvironmentValueCount> boxes{};
    int n = 0;
    boxes[n++] = txtTemp;
    for (int i = 1; i <= 3; ++i) boxes[n++] = txtArea[i];
    for (int i = 1; i <= 4; ++i) boxes[n++] = txtDepth[i];
    for (int i = 0; i <= 1; ++i) boxes[n++] = txtVelocity[i];
    for (int i = 1; i <= 8; ++i) boxes[n++] = txtVolFract[i];
    for (int i = 1; i <= 6; ++i) boxes[n++] = txtDensity[i];
    for (int i = 3; i <= 5; ++i) boxes[n++] = txtOrgCarb[i];
    for (int i = 0; i <= 1; ++i) boxes[n++] = txtLipid[i];
    boxes[n++] = txtBiomass;
    boxes[n++] = txtLeafArea;
    for (int k = 1; k <= 13; ++k) boxes[n++] = txtTransVelocities[k];
    boxes[n++] = txtScavenging;
    boxes[n++] = txtVegRain;
    return boxes;
}

void EnvEntryForm::ConnectHighlightGroups()
{
    // Editing a box (or a program writing it) clears the highlight of the
    // box, or of the boxes that were refused together with it.
    auto group = [this](std::vector<QLineEdit*> members) {
        for (QLineEdit* member : members) {
            connect(member, &QLineEdit::textChanged, this, [members] {
                for (QLineEdit* other : members) {
                    ClearHighlight(other);
                }
            });
        }
    };
    // The window clears all three area boxes together. The dialog clears the air and water pair
    // apart from the vegetation fraction.
    if (kind_ == Kind::Window) {
        group({txtArea[1], txtArea[2], txtArea[3]});
    } else {
        group({txtArea[1], txtArea[2]});
        group({txtArea[3]});
    }
    group({txtVolFract[2], txtVolFract[3]});
    group({txtVolFract[4], txtVolFract[5], txtVolFract[6]});
    group({txtVolFract[7], txtVolFract[8]});
    for (QLineEdit* box : ValueBoxes()) {
        // Every box not already grouped gets a group of its own, including aerosol
        // (txtVolFract[1]), which has no sum rule.
        const bool grouped = box == txtArea[1] || box == txtArea[2] || box == txtArea[3] ||
                             (box != txtVolFract[1] && std::find(txtVolFract.begin(), txtVolFract.end(), box) !=
                                                           txtVolFract.end());
        if (!grouped) {
            group({box});
        }
    }
}

void EnvEntryForm::Highlight(QWidget* box) { SetBackColour(box, HighlightColour); }

void EnvEntryForm::ClearHighlight(QWidget* box)
{
    // Restores the application palette's base colour, not a colour stored before highlighting.
    SetBackColour(box, QApplication::palette().color(QPalette::Base));
}

void EnvEntryForm::WatchKeys(QWidget* box) { box->installEventFilter(this); }

// A null control is ignored. The page holding the control is brought to the front first, and a
// control on no page just takes the focus.
void EnvEntryForm::FocusOnPage(QWidget* control)
{
    if (control == nullptr) {
        return;
    }
    for (int i = 0; i < SSTab1->count(); ++i) {
        if (SSTab1->widget(i)->isAncestorOf(control)) {
            SSTab1->setCurrentIndex(i);
        }
    }
    control->setFocus(Qt::OtherFocusReason);
}

bool EnvEntryForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down move focus to the control ArrowTarget gives, switching pages if needed.
        // Without a target, a line edit consumes the key, while other widgets let it through.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (QWidget* target = ArrowTarget(widget, key == Qt::Key_Up)) {
                FocusOnPage(target);
                return true;
            }
            // The box keeps the focus (and a line edit has no use for the key).
            return qobject_cast<QLineEdit*>(widget) != nullptr;
        }
    }
    // inAreaFocusLoss_ ignores any FocusOut raised while AreaLostFocus is already running for an
    // area box.
    if (widget != nullptr && event->type() == QEvent::FocusOut && !inAreaFocusLoss_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that leaves with the window (another program, a popup, our
        // own message box) is not the user leaving the box.
        const bool left = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                          !MsgBoxShowing() && isVisible();
        for (int i = 1; i <= 3 && left; ++i) {
            if (widget == txtArea[i]) {
                inAreaFocusLoss_ = true;
                AreaLostFocus(i);
                inAreaFocusLoss_ = false;
            }
        }
    }
    // Every event, handled focus losses included, still passes on to KForm::eventFilter.
    return KForm::eventFilter(watched, event);
}

void EnvEntryForm::FocusAfterCheck(QLineEdit* box)
{
    // A box on a page that is not in front cannot take the focus yet.
    pendingFocus_ = box;
    // The box takes focus now only when its page is in front and the form is shown. Otherwise
    // FlushPendingFocus gives it the focus later.
    if (box->isVisibleTo(this) && box->isVisible()) {
        box->setFocus(Qt::OtherFocusReason);
        pendingFocus_ = nullptr;
    }
}

void EnvEntryForm::FlushPendingFocus()
{
    if (pendingFocus_ != nullptr) {
        FocusOnPage(pendingFocus_);
        pendingFocus_ = nullptr;
    }
}

void EnvEntryForm::CheckMessage(const std::string& prompt, const std::string& title)
{
    int style = vbInformation;
    try {
        // std::stoi throws invalid_argument or out_of_range, both derived from std::exception,
        // which leaves the style at vbInformation. Text with trailing characters still yields its
        // leading digits.
        style = std::stoi(Model().Messages.MsgStyleWarn);
    } catch (const std::exception&) {
        // An unfilled catalogue still gets an information box.
    }
    // The button answer is kept in the model as decimal text.
    Model().MsgAnswer = std::to_string(MsgBox(prompt, style, title));
}
