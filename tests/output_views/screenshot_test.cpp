// Throwaway: grabs the windows to PNG.
#include <QTabWidget>
#include <QDir>
#include <QApplication>
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "output_views_test.h"

namespace {
// Shows the widget and lets pending events run so it is laid out and painted before grab; the PNG
// goes to /tmp/out_shots under the caller's name.
void Shoot(QWidget& w, const QString& name) {
    w.show();
    QApplication::processEvents();
    w.grab().save(QStringLiteral("/tmp/out_shots/") + name + ".png");
}
}

class Shots : public ModelGuiTest {};

TEST_F(Shots, All) {
    // The output folder is made first, since saving an image does not create missing folders.
    QDir().mkpath("/tmp/out_shots");
    for (int type : {1, 2}) {
        // A fresh model for each type, so nothing from the previous type's run carries into the
        // forms.
        Model() = ModelState{};
        ComputedRun(Model(), type);
        frmResults& r = Form<frmResults>();
        for (int page = 0; page < 6; ++page) {
            r.SSTab1->setCurrentIndex(page);
            Shoot(r, QStringLiteral("results_t%1_p%2").arg(type).arg(page));
        }
        r.optLRT[1]->setChecked(true);
        r.SSTab1->setCurrentIndex(0);
        Shoot(r, QStringLiteral("results_t%1_water").arg(type));
        Unload<frmResults>();
        frmChemPara& c = Form<frmChemPara>();
        // Type 1 has its own tab widget on the chemical form; other types use the second one.
        QTabWidget* tabs = type == 1 ? c.tabType1 : c.tabType23;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            Shoot(c, QStringLiteral("chem_t%1_p%2").arg(type).arg(page));
        }
        Unload<frmChemPara>();
    }
    frmEnvParam& e = Form<frmEnvParam>();
    for (int page = 0; page < 3; ++page) {
        e.SSTab1->setCurrentIndex(page);
        Shoot(e, QStringLiteral("env_p%1").arg(page));
    }
}
