#pragma once

#include "lists/propertydialog.h"

#include <memory>

class SequenceGroup;

namespace Ui {
class CDialogSequenceGroupProperties;
}

// Properties of a cycle group: its description and its machine cycles,
// checked in the list of all the machine's machine cycles.
class CDialogSequenceGroupProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogSequenceGroupProperties(SequenceGroup& group, QWidget* parent);
    ~CDialogSequenceGroupProperties() override;

    QStringList ReportLines() const override;

protected:
    Refusal ReadFields() override;

private:
    std::unique_ptr<Ui::CDialogSequenceGroupProperties> ui;
    SequenceGroup& group;
};
