// The fixture of the chemical window tests: a loaded main window, a small
// chemical table, and message boxes recorded with the focus and the pointer
// they found.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "chem_table_fixture.h"
#include "chemical_input/frmChemProp.h"
#include "model/model.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"

class ChemWindowTest : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        Form<frmMain>();  // its loading sets the start-up values, DatabasePath among them
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            boxes.push_back(call);
            const QWidget* focus = QApplication::focusWidget();
            focusAtBox.push_back(focus ? focus->objectName().toStdString() : std::string("(none)"));
            const QCursor* pointer = QApplication::overrideCursor();
            waitingAtBox.push_back(pointer != nullptr && pointer->shape() == Qt::WaitCursor);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected message box \"" << call.title << "\": " << call.prompt;
                return int(vbOK);
            }
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    // The table, in this order, made without the fields named; the chemical
    // window is not loaded yet.
    void UseTable(const std::vector<chem_fixture::Row>& rows, const QStringList& without = {})
    {
        table = std::make_unique<chem_fixture::TableFile>(rows, without);
    }

    // The chemical window, loaded from the table and shown (not modally).
    frmChemProp& ShownWindow()
    {
        frmChemProp& w = Form<frmChemProp>();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // Picks a name from the list as the user does.
    static void Pick(frmChemProp& w, const QString& name)
    {
        const int index = w.cboChemName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << name.toStdString();
        w.cboChemName->setCurrentIndex(index);
        emit w.cboChemName->activated(index);
    }

    std::unique_ptr<chem_fixture::TableFile> table;
    std::vector<std::string> focusAtBox;
    std::vector<bool> waitingAtBox;  // the wait pointer was up at the message
};
