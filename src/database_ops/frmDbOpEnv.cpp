/*
 * Builds and fills the read-only environment confirmation dialog. The constructor lays out a
 * frameless, fixed-size dialog in twips: a title strip, two note texts, the name frame, a
 * four-page tab widget that BuildPages fills, and the three buttons. SetRecord keeps the window's
 * values and link, then FormSettings words the dialog for Model().DbOpMode. It fills the 46 value
 * labels either from the values handed in (LoadFromWindow) or, for a database deletion, from the
 * stored record found under the shown name (LoadFromRecord). ValueLabels fixes the one order that
 * ties each label to its slot in values_ and in a record's values. Cancel clears the pending
 * operation and unloads the dialog; Help shows the help viewer modally.
 */
#include "database_ops/frmDbOpEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "help/frmHelpMain.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/widgets/command_button.h"
#include "platform/database/data_control.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/title_strip.h"

namespace {
// Returns the model's sign text, or the given UTF-8 fallback when the model's text is empty; for
// example, an empty SquaredSign gives the superscript two.
QString Sign(const std::string& sign, const char* fallback)
{
    return sign.empty() ? QString::fromUtf8(fallback) : QString::fromStdString(sign);
}

// A plain caption in the 8.25 form font; every box in this file is in twips as left, top, width
// and height, the same units as the dialog's fixed size.
QLabel* Text(QWidget* parent, const char* name, const QString& text, TwipsBox box)
{
    auto* label = MakeControl<QLabel>(parent, name, box, text);
    label->setFont(FormFont(8.25));
    return label;
}

// A value too long for its place shows its start, whole in its tooltip.
QLabel* Value(QWidget* parent, const char* name, TwipsBox box)
{
    auto* label = MakeControl<FittedLabel>(parent, name, box, FormFont(8.25));
    // Right alignment keeps the digits of stacked values in line under their headings.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, TwipsBox box)
{
    auto* frame = MakeControl<QGroupBox>(parent, name, box, caption);
    frame->setFont(FormFont(8.25, true));
    return frame;
}

// Object names of indexed labels, e.g. Indexed("lblArea", 2) gives "lblArea_2"; the temporary
// array lives until the call that its constData is passed to returns.
QByteArray Indexed(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i).toLatin1(); }

// Index 0 is empty so that caption k sits beside lblTV[k] for k from 1 to 13.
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

frmDbOpEnv::frmDbOpEnv()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(9240), Twips(6975));
    setFont(FormFont(8.25));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 9240, 255});
    lblTitle->setFont(FormFont(9.75, true));
    MakeTitleStrip(lblTitle);
    Image1 = MakeControl<QLabel>(this, "Image1", {30, 345, 480, 480});
    lblDbOp = Text(this, "lblDbOp", QString(), {525, 360, 4815, 630});
    lblDbOp->setWordWrap(true);
    lblInfo = Text(this, "lblInfo", QString(), {5565, 360, 3345, 900});
    lblInfo->setWordWrap(true);
    fmEnvName = Frame(this, "fmEnvName", QString(), {240, 975, 4440, 465});
    lblNamePrompt = Text(fmEnvName, "lblNamePrompt", QStringLiteral("Environment Name"), {120, 150, 1500, 255});
    lblEnvName = Value(fmEnvName, "lblEnvName", {1620, 150, 2700, 255});
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", {240, 1560, 8685, 4575});
    // Must run after SSTab1 is created, since every page is added to it.
    BuildPages();

    const QFont bold = FormFont(8.25, true);
    cmdDB_Canc = MakeButton(this, "cmdDB_Canc", QStringLiteral("&Cancel"), {6735, 6240, 975, 375}, bold);
    cmdDB_OK = MakeButton(this, "cmdDB_OK", QString(), {5520, 6240, 975, 375}, bold);
    cmdDB_Help = MakeButton(this, "cmdDB_Help", QStringLiteral("&Help"), {7935, 6240, 975, 375}, bold);
    // Tab order runs Cancel, OK, Help.
    setTabOrder(cmdDB_Canc, cmdDB_OK);
    setTabOrder(cmdDB_OK, cmdDB_Help);
    setCancelButton(cmdDB_Canc);
    connect(cmdDB_OK, &QPushButton::clicked, this, &frmDbOpEnv::cmdDB_OK_Click);
    connect(cmdDB_Canc, &QPushButton::clicked, this, &frmDbOpEnv::cmdDB_Canc_Click);
    connect(cmdDB_Help, &QPushButton::clicked, this, &frmDbOpEnv::cmdDB_Help_Click);
}

void frmDbOpEnv::BuildPages()
{
    const char* tabs[4] = {"Volumes", "Densities", "Org. Carb. ", "Transport Velocities"};
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        // Pages are created without a parent; addTab makes the tab widget their owner.
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], QString::fromLatin1(tabs[i]));
    }
    const QString squared = Sign(Model().SquaredSign, "\u00B2");
    const QString degree = Sign(Model().DegreeSign, "\u00B0");

    // Volumes.
    Text(pages[0], "Label2", "Environment Temperature  (" + degree + "C)", {360, 300, 2520, 255});
    lblTemp = Value(pages[0], "lblTemp", {3000, 300, 1200, 255});
    fmAreaDepth = Frame(pages[0], "fmAreaDepth", QString(), {240, 600, 4050, 2310});
    lblDescr[0] = Text(fmAreaDepth, "lblDescr_0", QStringLiteral("Area"), {1080, 240, 1440, 255});
    lblDescr[5] = Text(fmAreaDepth, "lblDescr_5", QStringLiteral("Depth (m)"), {2760, 240, 1200, 255});
    const char* rows[4] = {"Air", "Water", "Soil", "Sediment"};
    // Rows step 330 twips from top 570 (Air) to 1560 (Sediment); only Air and Water (i up to 2)
    // have an area value, Soil and Sediment show "-" instead.
    for (int i = 1; i <= 4; ++i) {
        const int top = 240 + 330 * i;
        Text(fmAreaDepth, "lblRow", rows[i - 1], {120, top, 900, 255});
        if (i <= 2) {
            lblArea[i] = Value(fmAreaDepth, Indexed("lblArea", i).constData(), {1080, top, 1440, 255});
        } else {
            Text(fmAreaDepth, "lblNoArea", QStringLiteral("-"), {2280, top, 240, 255});
        }
        lblDepth[i] = Value(fmAreaDepth, Indexed("lblDepth", i).constData(), {2760, top, 1200, 255});
    }
    Text(fmAreaDepth, "Label3", QStringLiteral("Area fraction of Vegetation"), {120, 1920, 2040, 255});
    // lblArea[3] is not an area row: it holds the vegetation area fraction, read in the same order
    // by ValueLabels.
    lblArea[3] = Value(fmAreaDepth, "lblArea_3", {2160, 1920, 900, 255});
    Text(fmAreaDepth, "Label10", "m" + squared + "/m" + squared, {3120, 1920, 840, 255});
    fmVolFract = Frame(pages[0], "fmVolFract", QStringLiteral("Volume Fractions "), {4485, 165, 3885, 3960});
    struct Cell {
        int index;
        const char* caption;
        int column;
        int row;
    };
    // Each cell gives its lblvolfract index and its place in a grid of 960-twip columns and
    // 900-twip rows; Fish, at column 1 and row 1, has its heading at left 1920 and top 1200, and
    // its value 300 twips lower.
    const Cell cells[8] = {{1, "Aerosol", 0, 0}, {2, "Susp. Sedmt", 0, 1}, {3, "Fish", 1, 1},
                           {4, "Air", 0, 2},     {5, "Water", 1, 2},      {6, "Solids", 2, 2},
                           {7, "Water", 0, 3},   {8, "Solids", 1, 3}};
    const char* groups[4] = {"Air:", "Water:", "Soil:", "Sediment:"};
    // Group captions sit at 600 + 900 * row, on the same line as the values of that row (heading
    // top + 300).
    for (int row = 0; row < 4; ++row) {
        Text(fmVolFract, "lblGroup", groups[row], {120, 600 + 900 * row, 840, 255});
    }
    for (const Cell& cell : cells) {
        const int left = 960 + 960 * cell.column;
        const int top = 300 + 900 * cell.row;
        // A heading takes the whole step between columns and ends where its
        // right-aligned value ends, so that neighbouring headings stand apart.
        Text(fmVolFract, "lblVolHead", cell.caption, {left - 60, top, 960, 255})
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblvolfract[cell.index] = Value(fmVolFract, Indexed("lblvolfract", cell.index).constData(),
                                        {left, top + 300, 900, 255});
    }
    Frame1 = Frame(pages[0], "Frame1", QStringLiteral("Velocities (km/h)"), {240, 3000, 4095, 1095});
    Text(Frame1, "lblWind", QStringLiteral("Average Wind Velocity"), {120, 300, 2400, 255});
    Text(Frame1, "lblWaterVel", QStringLiteral("Average Water Velocity"), {120, 660, 2400, 255});
    // Index 0 holds the wind velocity and index 1 the water velocity, as the captions beside them
    // say.
    lblResTime[0] = Value(Frame1, "lblResTime_0", {2640, 300, 1320, 255});
    lblResTime[1] = Value(Frame1, "lblResTime_1", {2640, 660, 1320, 255});

    // Densities.
    fmDensity = Frame(pages[1], "fmDensity", QString(), {2460, 240, 5400, 3840});
    lblNote[1] = Text(pages[1], "lblNote_1",
                      QStringLiteral("Note that 'pure air' is assumed to have a density of 1.305, and 'pure' "
                                     "water has a densisty of 1000"),
                      {180, 1035, 1935, 1020});
    lblNote[1]->setWordWrap(true);
    struct DensityCell {
        int index;
        const char* head;
        int row;
        int column;
    };
    const char* densityRows[5] = {"Air: ", "Water:", "Soil:", "Sediment: ", "Vegetation:"};
    for (int row = 0; row < 5; ++row) {
        Text(fmDensity, "lblDensRow", densityRows[row], {120, 600 + 720 * row, 1080, 255});
    }
    // Index 0: pure air or water, whose density is fixed (see the note), shows "-".
    const DensityCell densityCells[10] = {{1, "Aerosol", 0, 0}, {0, "Water", 1, 0}, {2, "Susp.Sedmt.", 1, 1},
                                          {3, "Fish", 1, 2},    {0, "Air", 2, 0},   {4, "Solid", 2, 1},
                                          {0, "Water", 2, 2},   {0, "Water", 3, 0}, {5, "Solid", 3, 1},
                                          {6, "", 4, 0}};
    for (const DensityCell& cell : densityCells) {
        // Columns step 1380 and rows 720 twips; the row captions above stand at 600 + 720 * row,
        // level with each row's values.
        const int left = 1200 + 1380 * cell.column;
        const int top = 300 + 720 * cell.row;
        // A heading ends where its right-aligned value ends, so that the value stands under it.
        Text(fmDensity, "lblDensHead", cell.head, {left, top, 1260, 255})
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const TwipsBox place{left, top + 300, 1260, 255};
        if (cell.index == 0) {
            Text(fmDensity, "lblDensFixed", QStringLiteral("-"), place)
                ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            lblDensity[cell.index] = Value(fmDensity, Indexed("lblDensity", cell.index).constData(), place);
        }
    }

    // Org. Carb.
    fmOrgCarb = Frame(pages[2], "fmOrgCarb", QStringLiteral("Organic Carbon (g/g)"), {600, 1320, 3375, 1815});
    const char* carbonRows[3] = {"Soil", "Sediment", "Suspended Sediment"};
    // i runs 3 to 5 to match lblOrgCarb's indices; rows fall at tops 360, 780 and 1200.
    for (int i = 3; i <= 5; ++i) {
        const int top = 360 + 420 * (i - 3);
        Text(fmOrgCarb, "lblCarbonRow", carbonRows[i - 3], {120, top, 1800, 255});
        lblOrgCarb[i] = Value(fmOrgCarb, Indexed("lblOrgCarb", i).constData(), {1920, top, 1320, 255});
    }
    fmLipid = Frame(pages[2], "fmLipid", QStringLiteral("Lipid (g/g)"), {4440, 1080, 3495, 1215});
    Text(fmLipid, "lblFishLipid", QStringLiteral("Fish Lipid"), {120, 360, 1800, 255});
    Text(fmLipid, "lblVegLipid", QStringLiteral("Vegetation Lipid"), {120, 780, 1800, 255});
    lblLipid[0] = Value(fmLipid, "lblLipid_0", {2040, 360, 1320, 255});
    lblLipid[1] = Value(fmLipid, "lblLipid_1", {2040, 780, 1320, 255});
    Frame2 = Frame(pages[2], "Frame2", QStringLiteral("Vegetation"), {4440, 2400, 3495, 1215});
    Text(Frame2, "lblBiomassCaption", "Biomass  (kg/m" + squared + ")", {120, 360, 1920, 255});
    Text(Frame2, "lblLeafCaption", "Leaf Area Index  (m" + squared + "/m" + squared + ")", {120, 780, 1920, 255});
    lblBiomass = Value(Frame2, "lblBiomass", {2040, 360, 1320, 255});
    lblLeafIndex = Value(Frame2, "lblLeafIndex", {2040, 780, 1320, 255});

    // Transport velocities.
    fmTransVelocities = Frame(pages[3], "fmTransVelocities",
                              QStringLiteral("Transport Velocities (m/h) and Scavenging Ratio"),
                              {360, 240, 7755, 3840});
    // k 1 to 6 fill the left column's rows 0 to 5, k 7 to 12 the right column's rows 0 to 5, and k
    // 13 the left row 6; for example, k = 9 lands at x 3960, top 1140, and k = 13 at x 120, top
    // 2820.
    for (int k = 1; k <= 13; ++k) {
        const bool left = k <= 6 || k == 13;
        const int row = k <= 6 ? k - 1 : (k == 13 ? 6 : k - 7);
        const int top = 300 + 420 * row;
        const int x = left ? 120 : 3960;
        Text(fmTransVelocities, "lblTVCaption", TransVelCaptions[k], {x, top, 2520, 255});
        lblTV[k] = Value(fmTransVelocities, Indexed("lblTV", k).constData(), {x + 2520, top, 1080, 255});
    }
    // The longest caption takes two lines beside a value in the left column's place.
    QLabel* vegRain = Text(fmTransVelocities, "lblVegRainCaption",
                           QStringLiteral("Fraction of rain intercepted by vegetation"), {120, 3240, 2520, 450});
    vegRain->setWordWrap(true);
    vegRain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblVegRain = Value(fmTransVelocities, "lblVegRain", {2640, 3240, 1080, 255});
    Text(fmTransVelocities, "lblScavCaption", QStringLiteral("Scavenging Ration (unitless)"), {3960, 2820, 2520, 255});
    lblScavenging = Value(fmTransVelocities, "lblScavenging", {6480, 2820, 1080, 255});
}

// Fills 46 slots in a fixed order: temperature, 3 areas, 4 depths, 2 velocities, 8 volume
// fractions, 6 densities, 3 organic carbons, 2 lipids, biomass, leaf index, 13 transport
// velocities, scavenging, vegetation rain; index i here is index i of values_ and of every
// record's values.
std::array<QLabel*, EnvironmentValueCount> frmDbOpEnv::ValueLabels() const
{
    std::array<QLabel*, EnvironmentValueCount> labels{};
    int n = 0;
    labels[n++] = lblTemp;
    for (int i = 1; i <= 3; ++i) labels[n++] = lblArea[i];
    for (int i = 1; i <= 4; ++i) labels[n++] = lblDepth[i];
    for (int i = 0; i <= 1; ++i) labels[n++] = lblResTime[i];
    for (int i = 1; i <= 8; ++i) labels[n++] = lblvolfract[i];
    for (int i = 1; i <= 6; ++i) labels[n++] = lblDensity[i];
    for (int i = 3; i <= 5; ++i) labels[n++] = lblOrgCarb[i];
    for (int i = 0; i <= 1; ++i) labels[n++] = lblLipid[i];
    labels[n++] = lblBiomass;
    labels[n++] = lblLeafIndex;
    for (int k = 1; k <= 13; ++k) labels[n++] = lblTV[k];
    labels[n++] = lblScavenging;
    labels[n++] = lblVegRain;
    return labels;
}

bool frmDbOpEnv::SetRecord(EnvironmentValues record, InputWindowLink window)
{
    record_ = std::move(record);
    window_ = std::move(window);
    // A failure leaves through Cancel, which clears the pending mode and unloads the dialog before
    // false is returned.
    if (!FormSettings()) {
        cmdDB_Canc_Click();
        return false;
    }
    return true;
}

void frmDbOpEnv::Form_Load()
{
    CentreOnScreen();
    // The cubed sign is used only in these two titles, so they are set here rather than in the
    // constructor.
    const QString cubed = Sign(Model().CubedSign, "\u00B3");
    fmAreaDepth->setTitle("Volumes (m" + cubed + ")");
    fmDensity->setTitle("Densities for subcompartments (kg/m" + cubed + ")");
    Image1->setPixmap(LoadPicture("\\Images\\W95Info.ico"));
    // FormSettings runs again here; its result is not checked at this point.
    FormSettings();
    SSTab1->setCurrentIndex(0);
}

bool frmDbOpEnv::FormSettings()
{
    // The hourglass shows while the dialog is worded and ends when this function returns, unless
    // released earlier.
    HourglassGuard hourglass;
    const std::string& mode = Model().DbOpMode;
    const QString name = record_.name;
    const QString check = QStringLiteral("Please check your entries,\n\rthen select \"%1\" to proceed, or \"Cancel\".");
    // AddRenamed shows the model's new name instead of the window's name; both add modes show the
    // window's values.
    if (mode == DbOp::Add || mode == DbOp::AddRenamed) {
        lblTitle->setText(QStringLiteral("Database Addition"));
        lblDbOp->setText(QStringLiteral("The following addition will be made to the Environment Database."));
        lblInfo->setText(check.arg(QStringLiteral("Add")));
        cmdDB_OK->setText(QStringLiteral("&Add"));
        lblEnvName->setText(mode == DbOp::Add ? name : QString::fromStdString(Model().DbOpNewName));
        LoadFromWindow();
    } else if (mode == DbOp::Change) {
        lblTitle->setText(QStringLiteral("Database Change"));
        lblDbOp->setText(QStringLiteral("The following environment is currently in the environment\n\rDatabase. "
                                        "Selection of the \"Change\" Button will cause \n\rthe existing values "
                                        "to be replaced."));
        lblInfo->setText(QStringLiteral("You may select \"Cancel\" to go back and\n\rchange the environment name, "
                                        "if desired,\n\ror select \"Change\" to proceed."));
        cmdDB_OK->setText(QStringLiteral("Change"));
        lblEnvName->setText(name);
        LoadFromWindow();
    } else if (mode == DbOp::DeleteFromDatabase) {
        lblTitle->setText(QStringLiteral("Database Deletion"));
        lblDbOp->setText(QStringLiteral("The following environment will be deleted from the Environment Database."));
        lblInfo->setText(check.arg(QStringLiteral("Delete")));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblEnvName->setText(name);
        // The search and the read show their own hourglass: a failure is said
        // under the ordinary pointer.
        hourglass.release();
        if (!LoadFromRecord()) {
            return false;
        }
    } else {
        lblTitle->setText(QStringLiteral("Simulation Deletion"));
        lblDbOp->setText(QStringLiteral("The following environment will be deleted from the current simulation"));
        lblInfo->setText(check.arg(QStringLiteral("Delete")));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblEnvName->setText(name);
        LoadFromWindow();
    }
    // The area heading is reworded on each run, with the model's squared sign or its fallback.
    lblDescr[0]->setText("Area(m" + Sign(Model().SquaredSign, "\u00B2") + ")");
    // A long name takes the free width right of its frame, up to the note beside it.
    WidenToText(lblEnvName, fmEnvName, lblInfo->x() - Twips(120));
    return true;
}

// A value missing from the window is stored and shown as 0.0, so after this every slot of values_
// holds a number, while the label shows it through FormatNum.
void frmDbOpEnv::LoadFromWindow()
{
    const auto labels = ValueLabels();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        const double value = record_.values[i].value_or(0.0);
        values_[i] = value;
        labels[i]->setText(QString::fromStdString(FormatNum(value)));
    }
}

bool frmDbOpEnv::LoadFromRecord()
{
    // Cleared first, so that after a database deletion's load no values remain to be stored.
    values_ = {};
    // With no cursor the labels keep whatever they held, which are the constructor's empty values
    // on a first load.
    if (window_.cursor == nullptr) {
        return true;  // no table to show the stored record from
    }
    if (!Search_DB()) {
        return false;
    }
    // The stored record is read from the cursor only when Model().RecordFound is -1 after the
    // search; any other value returns with the labels unchanged.
    if (Model().RecordFound != -1) {
        return true;
    }
    // What is deleted is what the user sees: a record that cannot be read
    // stops the deletion.
    HourglassGuard hourglass;
    const std::optional<EnvironmentValues> record = ReadEnvironmentRecord(*window_.cursor);
    if (!record) {
        hourglass.release();
        ReportDatabaseNotRead(EnvironmentRecordKind, window_.cursor->LastError());
        return false;
    }
    lblEnvName->setText(record->name);
    const auto labels = ValueLabels();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        const auto& value = record->values[i];
        // Unlike LoadFromWindow, a value missing from the stored record shows blank rather than 0.
        labels[i]->setText(value ? QString::fromStdString(DefaultText(*value)) : QString());
    }
    return true;
}

bool frmDbOpEnv::Search_DB()
{
    // Dereferences the cursor without a check; LoadFromRecord calls it only after making sure the
    // cursor is set.
    return SearchOrSayUnreadable(*window_.cursor, EnvironmentRecordKind, lblEnvName->text());
}

void frmDbOpEnv::cmdDB_Canc_Click()
{
    // Clearing both the pending mode and the new name leaves no operation behind for a later
    // dialog to pick up.
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();
    RestoreInputTitleStrip(window_);
    // The unload is deferred, so it is still safe to call this from inside SetRecord or a button's
    // handler.
    UnloadLater();
}

void frmDbOpEnv::cmdDB_Help_Click()
{
    GreyTitleStrip(lblTitle);
    cmdDB_OK->setFocus();
    // The topic is set before the viewer opens; ShowModal returns only when the help viewer
    // closes.
    Model().HelpTopic = "DB_OP";
    Form<frmHelpMain>().ShowModal();
}
