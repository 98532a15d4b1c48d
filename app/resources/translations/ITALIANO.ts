<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CDialogUserConnection</name>
    <message>
        <source>User Logon</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Log on</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>[ No machine ]</source>
        <translation>[ Nessuna macchina ]</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Sending firmware... Wait for transmission to be terminated before closing this message box!</source>
        <translation>Invio firmware in corso... Attendere la fine della trasmissione prima di chiudere questo messaggio!</translation>
    </message>
    <message>
        <source>Emergency button pressed</source>
        <translation>Pulsante di emergenza premuto</translation>
    </message>
    <message>
        <source>Door open. Impossible to execute cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum plates opening sensor obscured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid mixing time (&lt; 30 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom clamping plate pulled out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating sensor not free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating sensor not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating sensor lost during mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine not in the initial conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanics repositioning time elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch or Inverter input is not consistent with the mixing enabling output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nail positioning motor jammed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping motor generic alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping motor in short-circuit or highly overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping motor overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping motor power supply out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed alarm - Clamping speed cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic fault on H-bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping blocked before reaching the can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not found or badly shaped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanics rotation alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error!</source>
        <translation>Errore interno!</translation>
    </message>
    <message>
        <source>Error in opening file!</source>
        <translation>Errore nell&apos;apertura del file!</translation>
    </message>
    <message>
        <source>Error in writing file!</source>
        <translation>Errore nella scrittura del file!</translation>
    </message>
    <message>
        <source>Error in reading file!</source>
        <translation>Errore nella lettura del file!</translation>
    </message>
    <message>
        <source>Invalid file type!</source>
        <translation>Tipo di file non valido!</translation>
    </message>
    <message>
        <source>The file structure is compromised!</source>
        <translation>La struttura del file è compromessa!</translation>
    </message>
    <message>
        <source>Invalid file version!</source>
        <translation>Versione del file non valida!</translation>
    </message>
    <message>
        <source>File has been converted from an older version. Save changes.</source>
        <translation>Il file è stato convertito da una versione precedente. Salvare le modifiche.</translation>
    </message>
    <message>
        <source> (RPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolutions/minute</source>
        <translation>Giri/minuto</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Enter a value lower than the nominal speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value lower than the max speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value lower than the max time at speed &gt; nominal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Enter a value within the range </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file header!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid line format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID already existing!</source>
        <translation>ID già esistente!</translation>
    </message>
    <message>
        <source>No description</source>
        <translation>Nessuna descrizione</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Impossible to set percent duration, because the set speed is higher than the nominal one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (% cycle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>The ratio between the cycle time and the phase time is not acceptable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of phase single times (%) cannot exceed 100%!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cycle total time has not been fully exploited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are one or more phases (duration in %) whose sum is zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cycle total time cannot be lower than the sum of the phase single times (sec)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more phases have time and speed values no longer correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have exceeded the max no. of consecutive phases carried out at limit speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ID!</source>
        <translation>ID non valido!</translation>
    </message>
    <message>
        <source>List of cycle phases</source>
        <translation>Elenco delle fasi del ciclo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Cycle duration = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle running</source>
        <translation>Ciclo in esecuzione</translation>
    </message>
    <message>
        <source>Repositioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine NOT in emergency mode (emergency button released)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message>
        <source>Mixing clockwise</source>
        <translation>Miscelazione oraria</translation>
    </message>
    <message>
        <source>Mixing counterclockwise</source>
        <translation>Miscelazione antioraria</translation>
    </message>
    <message>
        <source>Closing plates</source>
        <translation>Chiusura piatti</translation>
    </message>
    <message>
        <source>Opening plates</source>
        <translation>Apertura piatti in corso</translation>
    </message>
    <message>
        <source>Machine ready</source>
        <translation>Macchina pronta</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Modo simulazione</translation>
    </message>
    <message>
        <source>Data reading not allowed for this user!</source>
        <translation>Lettura dei dati non consentita a questo utente!</translation>
    </message>
    <message>
        <source>Data writing not allowed for this user!</source>
        <translation>Scrittura dei dati non consentita a questo utente!</translation>
    </message>
    <message>
        <source>User name unknown!</source>
        <translation>Nome utente sconosciuto!</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>File already exists. Do you want to replace it?</source>
        <translation>Il file esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Save changes to current project?</source>
        <translation>Salvare le modifiche al progetto corrente?</translation>
    </message>
    <message>
        <source>You need to set the current machine!</source>
        <translation>Occorre impostare la macchina corrente!</translation>
    </message>
    <message>
        <source>Machine keys settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No function</source>
        <translation>Nessuna funzione</translation>
    </message>
    <message>
        <source>Group of cycles</source>
        <translation>Gruppo di cicli</translation>
    </message>
    <message>
        <source>List of cycles</source>
        <translation>Elenco dei cicli</translation>
    </message>
    <message>
        <source>List of cycle groups</source>
        <translation>Elenco dei gruppi di cicli</translation>
    </message>
    <message>
        <source>List of machine keys</source>
        <translation>Elenco dei tasti macchina</translation>
    </message>
    <message>
        <source>List of machine cycles</source>
        <translation>Elenco dei cicli macchina</translation>
    </message>
    <message>
        <source>No valid configuration code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Total time (sec)</source>
        <translation>Tempo totale (sec)</translation>
    </message>
    <message>
        <source>Clamping force (kg)</source>
        <translation>Forza di bloccaggio (kg)</translation>
    </message>
    <message>
        <source>Machine cycles</source>
        <translation>Cicli macchina</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Cycle assigned</source>
        <translation>Ciclo assegnato</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>The cycle is already used by one or more machine cycles. Impossible to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group of cycles is already used by one or more machine keys. Impossible to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cycle is already used by one or more group of cycles. Impossible to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of machines</source>
        <translation>Elenco delle macchine</translation>
    </message>
    <message>
        <source>List of machine keys functions</source>
        <translation>Elenco delle funzioni dei tasti macchina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresto</translation>
    </message>
    <message>
        <source>Plates opening</source>
        <translation>Apertura piatti</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Avvio/Arresto</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>The function is already used by one or more machine keys. Impossible to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine address</source>
        <translation>Indirizzo macchina</translation>
    </message>
    <message>
        <source>Communication port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <source>Machine cycle</source>
        <translation>Ciclo macchina</translation>
    </message>
    <message>
        <source>No cycle</source>
        <translation>Nessun ciclo</translation>
    </message>
    <message>
        <source>Temporary machine cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine key</source>
        <translation>Tasto macchina</translation>
    </message>
    <message>
        <source>No group of cycles</source>
        <translation>Nessun gruppo di cicli</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Project file (*.vmp)</source>
        <translation>File di progetto (*.vmp)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Creates a new project</source>
        <translation>Crea un nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Opens an existing project</source>
        <translation>Apre un progetto esistente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saves the project</source>
        <translation>Salva il progetto</translation>
    </message>
    <message>
        <source>Sa&amp;ve as</source>
        <translation>Sal&amp;va con nome</translation>
    </message>
    <message>
        <source>Saves the project with a new name</source>
        <translation>Salva il progetto con un nuovo nome</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Esporta progetto</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Saves data of some windows as a text file</source>
        <translation>Salva i dati di alcune finestre in un file di testo</translation>
    </message>
    <message>
        <source>Prin&amp;t project</source>
        <translation>S&amp;tampa progetto</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Prints the project</source>
        <translation>Stampa il progetto</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Stampa dati</translation>
    </message>
    <message>
        <source>Prints data of some windows</source>
        <translation>Stampa i dati di alcune finestre</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Macchine</translation>
    </message>
    <message>
        <source>Displays the list of machines</source>
        <translation>Visualizza l&apos;elenco delle macchine</translation>
    </message>
    <message>
        <source>Send and receive project</source>
        <translation>Invia e ricevi progetto</translation>
    </message>
    <message>
        <source>Displays send and receive project window</source>
        <translation>Visualizza la finestra di invio e ricezione del progetto</translation>
    </message>
    <message>
        <source>Start/Stop cycle</source>
        <translation>Avvio/Arresto ciclo</translation>
    </message>
    <message>
        <source>Displays the cycle Start/Stop window</source>
        <translation>Visualizza la finestra di avvio/arresto del ciclo</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Displays machine alarms window</source>
        <translation>Visualizza la finestra degli allarmi della macchina</translation>
    </message>
    <message>
        <source>Machine status</source>
        <translation>Stato macchina</translation>
    </message>
    <message>
        <source>Displays the machine status window</source>
        <translation>Visualizza la finestra dello stato della macchina</translation>
    </message>
    <message>
        <source>Machine configuration data</source>
        <translation>Dati di configurazione macchina</translation>
    </message>
    <message>
        <source>Displays machine configuration window</source>
        <translation>Visualizza la finestra di configurazione della macchina</translation>
    </message>
    <message>
        <source>Machine configuration data (protected)</source>
        <translation>Dati di configurazione macchina (protetti)</translation>
    </message>
    <message>
        <source>Displays protected machine configuration data window</source>
        <translation>Visualizza la finestra dei dati di configurazione protetti</translation>
    </message>
    <message>
        <source>Machine display messages</source>
        <translation>Messaggi del display macchina</translation>
    </message>
    <message>
        <source>Shows the machine display messages window</source>
        <translation>Mostra la finestra dei messaggi del display macchina</translation>
    </message>
    <message>
        <source>Machine firmware</source>
        <translation>Firmware macchina</translation>
    </message>
    <message>
        <source>Displays the send machine firmware window</source>
        <translation>Visualizza la finestra di invio del firmware</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Quits the application; prompts to save project</source>
        <translation>Chiude il programma; chiede di salvare il progetto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Displays the program options window</source>
        <translation>Visualizza la finestra delle opzioni del programma</translation>
    </message>
    <message>
        <source>Machine keys functions</source>
        <translation>Funzioni dei tasti macchina</translation>
    </message>
    <message>
        <source>Displays the window to edit default functions of machine keys</source>
        <translation>Visualizza la finestra per modificare le funzioni predefinite dei tasti macchina</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Displays program information</source>
        <translation>Visualizza le informazioni sul programma</translation>
    </message>
    <message>
        <source>Action correctly executed</source>
        <translation>Azione eseguita correttamente</translation>
    </message>
</context>
</TS>
