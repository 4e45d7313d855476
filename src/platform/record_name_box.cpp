#include "platform/record_name_box.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/box_start.h"

namespace {
// The combo box reports a typed text that equals a list entry as activated
// when editing finishes (Enter, or the focus leaving); the edit line says
// whether that is what is happening.
class NameEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool finishingEdit() const { return finishing_; }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        finishing_ = true;
        QLineEdit::focusOutEvent(event);
        finishing_ = false;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        finishing_ = true;
        QLineEdit::keyPressEvent(event);
        finishing_ = false;
    }

private:
    bool finishing_ = false;
};

// The open list is drawn in its own font, so it is measured in it: at least
// as wide as its longest name with room for the scroll bar.
void FitListToNames(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    const int names = list->sizeHintForColumn(0);
    const int frame = 2 * list->frameWidth();
    list->setMinimumWidth(names + frame + list->verticalScrollBar()->sizeHint().width());
}
}  // namespace

void MakeRecordNameBox(QComboBox* box)
{
    box->setEditable(true);
    box->setLineEdit(new NameEdit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // the typed text stays as typed
    KeepStartShown(box->lineEdit(), box);
    box->view()->setTextElideMode(Qt::ElideNone);
    QAbstractItemModel* names = box->model();
    const auto fit = [box] { FitListToNames(box); };
    QObject::connect(names, &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(names, &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(names, &QAbstractItemModel::modelReset, box, fit);
    QObject::connect(names, &QAbstractItemModel::dataChanged, box, fit);
}

void OnNamePicked(QComboBox* box, QObject* context, std::function<void()> picked)
{
    QObject::connect(box, &QComboBox::activated, context, [box, picked = std::move(picked)] {
        const auto* edit = dynamic_cast<const NameEdit*>(box->lineEdit());
        if (edit == nullptr || !edit->finishingEdit()) {
            picked();
        }
    });
}

void ShowRecordName(QComboBox* box, const QString& name)
{
    box->setEditText(name);
    const int entry = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry == box->currentIndex()) {
        return;
    }
    // The entry's text is the name, or (no entry) the combo box empties its
    // text: either way the text written above is the one the user sees, and
    // its reaction has already run.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(entry);
    box->setEditText(name);
}
