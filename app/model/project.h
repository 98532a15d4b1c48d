#ifndef PROJECT_H
#define PROJECT_H

#include "machinecontainer.h"

#include <QObject>
#include <QString>

class Archive;

// The one document the program has open: the machines with everything they
// own and the key functions, kept in a project file (*.vmp).
//
// This class does the work under the File menu; the windows only ask for a
// file name or a confirmation and show the texts it returns.
class Project : public QObject
{
    Q_OBJECT

public:
    // The outcome of opening a file: on failure the text to show under
    // "Open project" and the system's reason, when it gave one; after
    // reading an older file the conversion text.
    struct OpenResult
    {
        bool ok = false;
        QString errorText;
        QString errorReason;
        QString convertedText;
    };

    explicit Project(QObject* parent = nullptr);

    MachineContainer& Machines() { return m_machines; }
    const MachineContainer& Machines() const { return m_machines; }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& path);
    // The folder the file dialogs offer while there is no file name.
    QString LastPath() const { return m_lastPath; }
    void SetLastPath(const QString& folder) { m_lastPath = folder; }

    // "No title", or the file name without its folder.
    QString Title() const;
    // Title + " - VarenMIX".
    QString WindowTitle() const;
    // Where the Open and Save as dialogs start: the file, else the last
    // folder with "*.vmp", else nowhere.
    QString DialogStartPath() const;
    // The name "Save as" stores under: ".vmp" is added unless the name ends
    // with it (letter case ignored); a name ending in a dot gets "vmp".
    static QString WithProjectExtension(const QString& chosen);
    static QString FileFilter();

    // An empty project: no machines, the default key functions, no file.
    void NewProject();
    // Writes or reads the whole file, by the archive's direction.
    bool Serialize(Archive& archive);

    // Clears the project, reads the file and keeps its name; a failure leaves
    // a new, empty project. A converted file is marked modified.
    OpenResult Open(const QString& path);
    // Saves under the current file name (which must be set). The previous
    // file is replaced only by a complete new one; on failure it is left as
    // it was, errorText says why (with the system's reason in errorReason,
    // when given and known) and the project stays modified.
    bool Save(QString& errorText, QString* errorReason = nullptr);
    // Takes the new name, then saves.
    bool SaveAs(const QString& path, QString& errorText, QString* errorReason = nullptr);
    // True when the current state has no unsaved changes worth asking about.
    bool NeedsSaveQuestion() const { return m_modified; }

signals:
    // The window title changed (new, opened or renamed project).
    void TitleChanged(const QString& windowTitle);
    void ModifiedChanged(bool modified);

private:
    bool m_modified = false;
    QString m_fileName;
    QString m_lastPath;
    MachineContainer m_machines;
};

#endif // PROJECT_H
