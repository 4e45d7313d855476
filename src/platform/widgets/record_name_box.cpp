#include "platform/widgets/record_name_box.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/widgets/box_start.h"
#include "platform/widgets/name_entry.h"
#include "platform/widgets/name_list_popup.h"

namespace {
// The combo box reports a typed text that equals a list entry as activated
// when editing finishes (Enter, or the focus leaving); the edit line says
// whether that is what is happening. A long name shows as in a name entry.
class NameEdit : public NameEntry {
public:
    using NameEntry::NameEntry;
    bool finishingEdit() const { return finishing_; }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        finishing_ = true;
        NameEntry::focusOutEvent(event);
        finishing_ = false;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        finishing_ = true;
        NameEntry::keyPressEvent(event);
        finishing_ = false;
    }

private:
    bool finishing_ = false;
};
}  // namespace

void MakeRecordNameBox(QComboBox* box)
{
    box->setEditable(true);
    box->setLineEdit(new NameEdit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // the typed text stays as typed
    KeepStartShown(box->lineEdit(), box);
    FitNameListToScreen(box);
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
