#include "platform/record_name_box.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
}  // namespace

void MakeRecordNameBox(QComboBox* box)
{
    box->setEditable(true);
    box->setLineEdit(new NameEdit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // the typed text stays as typed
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
