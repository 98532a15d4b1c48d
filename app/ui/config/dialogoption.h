#pragma once

#include <QDialog>

#include <memory>

class CVarenMixApp;

namespace Ui {
class CDialogOption;
}

// The program's options: the language of the user interface and two
// optional functions (the machine list opening by itself after New and
// Open, the configuration code asked before a project is sent). "OK" stores
// only what differs from the settings; a new language is loaded at once, and
// the open windows follow it.
class CDialogOption : public QDialog
{
    Q_OBJECT

public:
    CDialogOption(CVarenMixApp& app, QWidget* parent = nullptr);
    ~CDialogOption() override;

private:
    void FillLanguages();
    void Ok();

    std::unique_ptr<Ui::CDialogOption> ui;
    CVarenMixApp& app;
};

// Runs the options dialog modally over parent.
void ShowOptions(CVarenMixApp& app, QWidget* parent);
