#include "config/dialogoption.h"

#include "ui_dialogoption.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "shell/programfiles.h"
#include "shell/settingsstore.h"
#include "shell/varenmixapp.h"

#include <algorithm>

namespace {

// The setting names a file, and files are found whatever the letter case of
// their name: "Italiano" stored by hand is the language listed as "ITALIANO".
bool SameLanguage(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

CDialogOption::CDialogOption(CVarenMixApp& app, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CDialogOption>())
    , app(app)
{
    ui->setupUi(this);
    FillLanguages();
    ui->OptMachineListCheckBox->setChecked(SettingsStore::isAutomaticMachineList());
    ui->OptConfigCodeCheckBox->setChecked(SettingsStore::isConfigCode());
    connect(ui->OptOkButton, &QPushButton::clicked, this, &CDialogOption::Ok);
    connect(ui->OptCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    NameControlsForAccessibility(this);
    PrepareWindow(this, false);
}

CDialogOption::~CDialogOption() = default;

void CDialogOption::FillLanguages()
{
    // The built-in texts are English, which no file holds: choosing it
    // stores a language without a translation, and the built-in texts stay.
    QComboBox* box = ui->OptLanguageCombo;
    box->addItem(StringTable::tr("English").toUpper());
    box->addItems(ProgramFiles::Languages(app.ProgramDirectory()));
    // A fixed string matches the whole text in any letter case, as
    // SameLanguage() compares; a language without its file any more selects
    // English.
    const int stored = box->findText(SettingsStore::getLanguage(), Qt::MatchFixedString);
    box->setCurrentIndex(std::max(stored, 0));
}

void CDialogOption::Ok()
{
    // Loading the language already shown would only make every window set
    // its texts again.
    const QComboBox* box = ui->OptLanguageCombo;
    if (box->currentIndex() >= 0 && !SameLanguage(box->currentText(), SettingsStore::getLanguage())) {
        SettingsStore::setLanguage(box->currentText());
        app.LoadTranslation();
    }
    const bool machineList = ui->OptMachineListCheckBox->isChecked();
    if (machineList != SettingsStore::isAutomaticMachineList())
        SettingsStore::setAutomaticMachineList(machineList);
    const bool configCode = ui->OptConfigCodeCheckBox->isChecked();
    if (configCode != SettingsStore::isConfigCode())
        SettingsStore::setConfigCode(configCode);
    accept();
}

void ShowOptions(CVarenMixApp& app, QWidget* parent)
{
    CDialogOption dialog(app, parent);
    dialog.exec();
}
