<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CDialogAlarms</name>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Active alarms</source>
        <translation>Allarmi attivi</translation>
    </message>
    <message>
        <source>Current machine status</source>
        <translation>Stato attuale della macchina</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
</context>
<context>
    <name>CDialogComSelection</name>
    <message>
        <source>Communication port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <source>Ports found</source>
        <translation>Porte trovate</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocità (baud)</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1.5</source>
        <translation>1,5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>Adattatore USB</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>The port number opens this adapter from now on, wherever it is plugged in</source>
        <translation>D&apos;ora in poi il numero di porta apre questo adattatore, in qualunque presa sia collegato</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>The port number opens its own device again</source>
        <translation>Il numero di porta torna ad aprire il proprio dispositivo</translation>
    </message>
</context>
<context>
    <name>CDialogCommSequence</name>
    <message>
        <source>Send and receive project</source>
        <translation>Invia e ricevi progetto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send also calibration data</source>
        <translation>Invia anche i dati di calibrazione</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Back up the machine before sending</source>
        <translation>Backup della macchina prima dell&apos;invio</translation>
    </message>
    <message>
        <source>Reads the machine into a project file of the backup folder before anything is written</source>
        <translation>Legge la macchina in un file di progetto della cartella di backup prima di scrivere qualsiasi dato</translation>
    </message>
    <message>
        <source>Compare with the machine</source>
        <translation>Confronta con la macchina</translation>
    </message>
    <message>
        <source>Reads the machine and lists where it differs from the project, changing nothing</source>
        <translation>Legge la macchina ed elenca le differenze rispetto al progetto, senza modificare nulla</translation>
    </message>
    <message>
        <source>Verify after sending</source>
        <translation>Verifica dopo l&apos;invio</translation>
    </message>
    <message>
        <source>Reads the machine back after a send; any difference makes the send fail</source>
        <translation>Rilegge la macchina dopo un invio; qualsiasi differenza fa fallire l&apos;invio</translation>
    </message>
    <message>
        <source>Temporary cycle</source>
        <translation>Ciclo temporaneo</translation>
    </message>
    <message>
        <source>Enable temporary cycle</source>
        <translation>Abilita ciclo temporaneo</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Total time (sec)</source>
        <translation>Tempo totale (sec)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDialogConfigCode</name>
    <message>
        <source>Configuration code</source>
        <translation>Codice di configurazione</translation>
    </message>
    <message>
        <source>Configuration code:</source>
        <translation>Codice di configurazione:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogDefMachineKeyProperties</name>
    <message>
        <source>Machine key function properties</source>
        <translation>Proprietà della funzione tasto macchina</translation>
    </message>
    <message>
        <source>Machine keys settings</source>
        <translation>Impostazioni dei tasti macchina</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogMachineDataFirst</name>
    <message>
        <source>Machine configuration data</source>
        <translation>Dati di configurazione macchina</translation>
    </message>
    <message>
        <source>Machine address</source>
        <translation>Indirizzo macchina</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Can missing signal pulses</source>
        <translation>Impulsi segnale barattolo assente</translation>
    </message>
    <message>
        <source>Maximum height (mm)</source>
        <translation>Altezza massima (mm)</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>Divider without encoder</source>
        <translation>Divisore senza encoder</translation>
    </message>
    <message>
        <source>Line 4</source>
        <translation>Linea 4</translation>
    </message>
    <message>
        <source>P1 X (kg)</source>
        <translation>P1 X (kg)</translation>
    </message>
    <message>
        <source>P1 Y (calib.)</source>
        <translation>P1 Y (calibr.)</translation>
    </message>
    <message>
        <source>P2 X (kg)</source>
        <translation>P2 X (kg)</translation>
    </message>
    <message>
        <source>P2 Y (calib.)</source>
        <translation>P2 Y (calibr.)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDialogMachineDataSecond</name>
    <message>
        <source>Machine configuration data (protected)</source>
        <translation>Dati di configurazione macchina (protetti)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Cycles executed</source>
        <translation>Cicli eseguiti</translation>
    </message>
    <message>
        <source>Rotations executed</source>
        <translation>Rotazioni eseguite</translation>
    </message>
    <message>
        <source>Total working time (sec)</source>
        <translation>Tempo totale di lavoro (sec)</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Messaggio 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Messaggio 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Messaggio 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Messaggio 4</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDialogMachineProperties</name>
    <message>
        <source>Machine properties</source>
        <translation>Proprietà della macchina</translation>
    </message>
    <message>
        <source>Machine settings</source>
        <translation>Impostazioni della macchina</translation>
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
        <source>Machine address</source>
        <translation>Indirizzo macchina</translation>
    </message>
    <message>
        <source>Communication port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocità (baud)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Configuration code</source>
        <translation>Codice di configurazione</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Funzionamento</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cicli</translation>
    </message>
    <message>
        <source>Machine cycles</source>
        <translation>Cicli macchina</translation>
    </message>
    <message>
        <source>Cycle groups</source>
        <translation>Gruppi di cicli</translation>
    </message>
    <message>
        <source>Machine keys</source>
        <translation>Tasti macchina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogMachineSequenceProperties</name>
    <message>
        <source>Machine cycle properties</source>
        <translation>Proprietà del ciclo macchina</translation>
    </message>
    <message>
        <source>Machine cycle settings</source>
        <translation>Impostazioni del ciclo macchina</translation>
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
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogMachineStatus</name>
    <message>
        <source>Machine status</source>
        <translation>Stato macchina</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Cycle number</source>
        <translation>Numero ciclo</translation>
    </message>
    <message>
        <source>Phase number</source>
        <translation>Numero fase</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Messaggio 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Messaggio 2</translation>
    </message>
    <message>
        <source>Trimmer voltage (V)</source>
        <translation>Tensione trimmer (V)</translation>
    </message>
    <message>
        <source>Motor current (A)</source>
        <translation>Corrente motore (A)</translation>
    </message>
    <message>
        <source>H-bridge voltage (V)</source>
        <translation>Tensione ponte H (V)</translation>
    </message>
    <message>
        <source>H-bridge max current (A)</source>
        <translation>Corrente max ponte H (A)</translation>
    </message>
    <message>
        <source>PWM (V)</source>
        <translation>PWM (V)</translation>
    </message>
    <message>
        <source>Distance (pulses)</source>
        <translation>Distanza (impulsi)</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <source>Speed (RPM)</source>
        <translation>Velocità (RPM)</translation>
    </message>
    <message>
        <source>Remaining time (sec/min:sec)</source>
        <translation>Tempo residuo (sec/min:sec)</translation>
    </message>
    <message>
        <source>Remaining time (min:sec)</source>
        <translation>Tempo residuo (min:sec)</translation>
    </message>
    <message>
        <source>Input status</source>
        <translation>Stato ingressi</translation>
    </message>
    <message>
        <source>Output status</source>
        <translation>Stato uscite</translation>
    </message>
    <message>
        <source>DIP switches</source>
        <translation>DIP switch</translation>
    </message>
    <message>
        <source>Plate distance</source>
        <translation>Distanza piatti</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicatori</translation>
    </message>
    <message>
        <source>H-bridge voltage</source>
        <translation>Tensione ponte H</translation>
    </message>
    <message>
        <source>%v</source>
        <translation>%v</translation>
    </message>
    <message>
        <source>Motor current</source>
        <translation>Corrente motore</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Trimmer voltage</source>
        <translation>Tensione trimmer</translation>
    </message>
    <message>
        <source>Trend recording</source>
        <translation>Registrazione andamento</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Save recording...</source>
        <translation>&amp;Salva registrazione...</translation>
    </message>
</context>
<context>
    <name>CDialogMachineText</name>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDialogMachineWorkingData</name>
    <message>
        <source>Machine operating data</source>
        <translation>Dati operativi della macchina</translation>
    </message>
    <message>
        <source>Clamping force</source>
        <translation>Forza di serraggio</translation>
    </message>
    <message>
        <source>Line 0 (blue)</source>
        <translation>Linea 0 (blu)</translation>
    </message>
    <message>
        <source>P1 X (mm)</source>
        <translation>P1 X (mm)</translation>
    </message>
    <message>
        <source>P1 Y (kg)</source>
        <translation>P1 Y (kg)</translation>
    </message>
    <message>
        <source>P2 X (mm)</source>
        <translation>P2 X (mm)</translation>
    </message>
    <message>
        <source>P2 Y (kg)</source>
        <translation>P2 Y (kg)</translation>
    </message>
    <message>
        <source>Line 1 (red)</source>
        <translation>Linea 1 (rossa)</translation>
    </message>
    <message>
        <source>Lines 0 and 1 chart</source>
        <translation>Grafico delle linee 0 e 1</translation>
    </message>
    <message>
        <source>Line 4 (blue)</source>
        <translation>Linea 4 (blu)</translation>
    </message>
    <message>
        <source>P1 X (kg)</source>
        <translation>P1 X (kg)</translation>
    </message>
    <message>
        <source>P1 Y (calib.)</source>
        <translation>P1 Y (calibr.)</translation>
    </message>
    <message>
        <source>P2 X (kg)</source>
        <translation>P2 X (kg)</translation>
    </message>
    <message>
        <source>P2 Y (calib.)</source>
        <translation>P2 Y (calibr.)</translation>
    </message>
    <message>
        <source>Line 4 chart</source>
        <translation>Grafico della linea 4</translation>
    </message>
    <message>
        <source>Automatic mixing speed</source>
        <translation>Velocità di miscelazione automatica</translation>
    </message>
    <message>
        <source>Enable automatic mixing speed</source>
        <translation>Abilita velocità di miscelazione automatica</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>P1 X</source>
        <translation>P1 X</translation>
    </message>
    <message>
        <source>P1 Y</source>
        <translation>P1 Y</translation>
    </message>
    <message>
        <source>P2 X</source>
        <translation>P2 X</translation>
    </message>
    <message>
        <source>P2 Y</source>
        <translation>P2 Y</translation>
    </message>
    <message>
        <source>Speed line chart</source>
        <translation>Grafico della linea velocità</translation>
    </message>
    <message>
        <source>Manual max speed</source>
        <translation>Velocità max manuale</translation>
    </message>
    <message>
        <source>Manual min speed</source>
        <translation>Velocità min manuale</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>Can missing signal pulses</source>
        <translation>Impulsi segnale barattolo assente</translation>
    </message>
    <message>
        <source>Divider without encoder</source>
        <translation>Divisore senza encoder</translation>
    </message>
    <message>
        <source>Maximum height (mm)</source>
        <translation>Altezza massima (mm)</translation>
    </message>
    <message>
        <source>Optional functions</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <source>Trimmer reading</source>
        <translation>Lettura trimmer</translation>
    </message>
    <message>
        <source>Minimal keyboard</source>
        <translation>Tastiera ridotta</translation>
    </message>
    <message>
        <source>Disable manual mode</source>
        <translation>Disabilita modo manuale</translation>
    </message>
    <message>
        <source>Enable PWM for door interlock</source>
        <translation>Abilita PWM per blocco sportello</translation>
    </message>
    <message>
        <source>Clamping plates full opening</source>
        <translation>Apertura completa piatti di serraggio</translation>
    </message>
    <message>
        <source>Plates opening with open door</source>
        <translation>Apertura piatti con sportello aperto</translation>
    </message>
    <message>
        <source>Optional devices</source>
        <translation>Dispositivi opzionali</translation>
    </message>
    <message>
        <source>Automatic roller shutter</source>
        <translation>Serranda automatica</translation>
    </message>
    <message>
        <source>Opening steps:</source>
        <translation>Passi di apertura:</translation>
    </message>
    <message>
        <source>Automatic pull-out clamping plate</source>
        <translation>Piatto di serraggio estraibile automatico</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogOption</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Optional functions</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <source>Open automatically the machine list window</source>
        <translation>Apri automaticamente la finestra dell&apos;elenco delle macchine</translation>
    </message>
    <message>
        <source>Set configuration code during project transmission</source>
        <translation>Imposta il codice di configurazione durante l&apos;invio del progetto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogPrgMachineKeyProperties</name>
    <message>
        <source>Machine key properties</source>
        <translation>Proprietà del tasto macchina</translation>
    </message>
    <message>
        <source>Machine key settings</source>
        <translation>Impostazioni del tasto macchina</translation>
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
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Group of cycles</source>
        <translation>Gruppo di cicli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogPrjElementList</name>
    <message>
        <source>Cycle chart</source>
        <translation>Grafico del ciclo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Set as final</source>
        <translation>Imposta come finale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDialogProgramProperties</name>
    <message>
        <source>Phase properties</source>
        <translation>Proprietà della fase</translation>
    </message>
    <message>
        <source>Phase settings</source>
        <translation>Impostazioni della fase</translation>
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
        <source>Type of speed</source>
        <translation>Tipo di velocità</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Percent of cycle</source>
        <translation>Percentuale del ciclo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Type of duration</source>
        <translation>Tipo di durata</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Optional functions</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <source>Skip phase</source>
        <translation>Salta fase</translation>
    </message>
    <message>
        <source>Change cycle</source>
        <translation>Cambio ciclo</translation>
    </message>
    <message>
        <source>Automatic speed sign</source>
        <translation>Segno della velocità automatica</translation>
    </message>
    <message>
        <source>Positive speed</source>
        <translation>Velocità positiva</translation>
    </message>
    <message>
        <source>Negative speed</source>
        <translation>Velocità negativa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogSequenceGroupProperties</name>
    <message>
        <source>Cycle group properties</source>
        <translation>Proprietà del gruppo di cicli</translation>
    </message>
    <message>
        <source>Cycle group settings</source>
        <translation>Impostazioni del gruppo di cicli</translation>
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
        <source>Machine cycles</source>
        <translation>Cicli macchina</translation>
    </message>
    <message>
        <source>List to select the machine cycles of the group</source>
        <translation>Elenco per selezionare i cicli macchina del gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogSequenceParameters</name>
    <message>
        <source>Cycle parameters</source>
        <translation>Parametri ciclo</translation>
    </message>
    <message>
        <source>Speed Unit</source>
        <translation>Unità di velocità</translation>
    </message>
    <message>
        <source>Revolutions/minute factor</source>
        <translation>Fattore giri/minuto</translation>
    </message>
    <message>
        <source>Hertz factor</source>
        <translation>Fattore Hertz</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Velocità minima</translation>
    </message>
    <message>
        <source>Nominal speed</source>
        <translation>Velocità nominale</translation>
    </message>
    <message>
        <source>Maximum speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Max time at max speed (sec)</source>
        <translation>Tempo max a velocità max (sec)</translation>
    </message>
    <message>
        <source>Max time at speed &gt; nominal (sec)</source>
        <translation>Tempo max a velocità &gt; nominale (sec)</translation>
    </message>
    <message>
        <source>No. of phases at limit speed</source>
        <translation>N. di fasi a velocità limite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogSequenceProperties</name>
    <message>
        <source>Cycle properties</source>
        <translation>Proprietà del ciclo</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Impostazioni del ciclo</translation>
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
        <source>Message 1</source>
        <translation>Messaggio 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Messaggio 2</translation>
    </message>
    <message>
        <source>Message alignment</source>
        <translation>Allineamento dei messaggi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Modo di funzionamento</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Type of acceleration time</source>
        <translation>Tipo di tempo di accelerazione</translation>
    </message>
    <message>
        <source>Curr. cycle</source>
        <translation>Ciclo corr.</translation>
    </message>
    <message>
        <source>Prev. Cycle</source>
        <translation>Ciclo prec.</translation>
    </message>
    <message>
        <source>Acceleration time (sec)</source>
        <translation>Tempo di accelerazione (sec)</translation>
    </message>
    <message>
        <source>Type of total time</source>
        <translation>Tipo di tempo totale</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmer</translation>
    </message>
    <message>
        <source>Total time (sec)</source>
        <translation>Tempo totale (sec)</translation>
    </message>
    <message>
        <source>Type of clamping force</source>
        <translation>Tipo di forza di serraggio</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Clamping force (kg)</source>
        <translation>Forza di serraggio (kg)</translation>
    </message>
    <message>
        <source>Type of cycle</source>
        <translation>Tipo di ciclo</translation>
    </message>
    <message>
        <source>Effective mixing time</source>
        <translation>Tempo di miscelazione effettivo</translation>
    </message>
    <message>
        <source>Real mixing time</source>
        <translation>Tempo di miscelazione reale</translation>
    </message>
    <message>
        <source>Enable cycle</source>
        <translation>Abilita ciclo</translation>
    </message>
    <message>
        <source>Cycle phases</source>
        <translation>Fasi del ciclo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogStartStopSequence</name>
    <message>
        <source>Start/Stop cycle</source>
        <translation>Avvio/Arresto ciclo</translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation>&amp;Ciclo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvio</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rresto</translation>
    </message>
    <message>
        <source>Stop &amp;now</source>
        <translation>Arresto &amp;immediato</translation>
    </message>
</context>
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
    <name>CDialogWindowDataSelection</name>
    <message>
        <source>Select windows involved</source>
        <translation>Selezionare le finestre interessate</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Machine alarms</source>
        <translation>Allarmi macchina</translation>
    </message>
    <message>
        <source>Machine status</source>
        <translation>Stato macchina</translation>
    </message>
    <message>
        <source>Machine configuration data</source>
        <translation>Dati di configurazione macchina</translation>
    </message>
    <message>
        <source>Machine configuration data (protected)</source>
        <translation>Dati di configurazione macchina (protetti)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CWindowCommMonitor</name>
    <message>
        <source>Communication monitor</source>
        <translation>Monitor comunicazione</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation>Co&amp;mando:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Frames exchanged with the machine</source>
        <translation>Frame scambiati con la macchina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Sportello aperto. Impossibile eseguire il ciclo</translation>
    </message>
    <message>
        <source>Maximum plates opening sensor obscured</source>
        <translation>Sensore di massima apertura piatti oscurato</translation>
    </message>
    <message>
        <source>Invalid mixing time (&lt; 30 sec)</source>
        <translation>Tempo di miscelazione non valido (&lt; 30 sec)</translation>
    </message>
    <message>
        <source>Bottom clamping plate pulled out</source>
        <translation>Piatto di serraggio inferiore estratto</translation>
    </message>
    <message>
        <source>Rotating sensor not free</source>
        <translation>Sensore di rotazione non libero</translation>
    </message>
    <message>
        <source>Rotating sensor not found</source>
        <translation>Sensore di rotazione non trovato</translation>
    </message>
    <message>
        <source>Rotating sensor lost during mixing</source>
        <translation>Sensore di rotazione perso durante la miscelazione</translation>
    </message>
    <message>
        <source>Machine not in the initial conditions</source>
        <translation>Macchina non nelle condizioni iniziali</translation>
    </message>
    <message>
        <source>Mechanics repositioning time elapsed</source>
        <translation>Tempo di riposizionamento della meccanica scaduto</translation>
    </message>
    <message>
        <source>Switch or Inverter input is not consistent with the mixing enabling output</source>
        <translation>Ingresso interruttore o inverter non coerente con l&apos;uscita di abilitazione miscelazione</translation>
    </message>
    <message>
        <source>Nail positioning motor jammed</source>
        <translation>Motore di posizionamento perno bloccato</translation>
    </message>
    <message>
        <source>Clamping motor generic alarm</source>
        <translation>Allarme generico motore di serraggio</translation>
    </message>
    <message>
        <source>Clamping motor in short-circuit or highly overloaded</source>
        <translation>Motore di serraggio in cortocircuito o in forte sovraccarico</translation>
    </message>
    <message>
        <source>Clamping motor overloaded</source>
        <translation>Motore di serraggio in sovraccarico</translation>
    </message>
    <message>
        <source>Clamping motor power supply out of range</source>
        <translation>Alimentazione motore di serraggio fuori tolleranza</translation>
    </message>
    <message>
        <source>Speed alarm - Clamping speed cannot be reached</source>
        <translation>Allarme velocità - Impossibile raggiungere la velocità di serraggio</translation>
    </message>
    <message>
        <source>Electronic fault on H-bridge</source>
        <translation>Guasto elettronico sul ponte H</translation>
    </message>
    <message>
        <source>Clamping blocked before reaching the can</source>
        <translation>Serraggio bloccato prima di raggiungere il barattolo</translation>
    </message>
    <message>
        <source>Can not found or badly shaped</source>
        <translation>Barattolo non trovato o deformato</translation>
    </message>
    <message>
        <source>Mechanics rotation alarm</source>
        <translation>Allarme rotazione meccanica</translation>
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
        <translation> (RPM)</translation>
    </message>
    <message>
        <source> (Hz)</source>
        <translation> (Hz)</translation>
    </message>
    <message>
        <source> (%)</source>
        <translation> (%)</translation>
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
        <translation>Inserire un valore inferiore alla velocità nominale!</translation>
    </message>
    <message>
        <source>Enter a value lower than the max speed!</source>
        <translation>Inserire un valore inferiore alla velocità massima!</translation>
    </message>
    <message>
        <source>Enter a value lower than the max time at speed &gt; nominal!</source>
        <translation>Inserire un valore inferiore al tempo massimo a velocità &gt; nominale!</translation>
    </message>
    <message>
        <source>Invalid value. Enter a value within the range </source>
        <translation>Valore non valido. Inserire un valore compreso nell&apos;intervallo </translation>
    </message>
    <message>
        <source>Invalid file header!</source>
        <translation>Intestazione del file non valida!</translation>
    </message>
    <message>
        <source>Invalid line format!</source>
        <translation>Formato della riga non valido!</translation>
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
        <translation>Impossibile impostare la durata in percentuale, perché la velocità impostata è superiore a quella nominale!</translation>
    </message>
    <message>
        <source> (% cycle)</source>
        <translation> (% ciclo)</translation>
    </message>
    <message>
        <source> (sec)</source>
        <translation> (sec)</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>The ratio between the cycle time and the phase time is not acceptable!</source>
        <translation>Il rapporto tra il tempo del ciclo e il tempo della fase non è accettabile!</translation>
    </message>
    <message>
        <source>The sum of phase single times (%) cannot exceed 100%!</source>
        <translation>La somma dei tempi delle singole fasi (%) non può superare il 100%!</translation>
    </message>
    <message>
        <source>The cycle total time has not been fully exploited.</source>
        <translation>Il tempo totale del ciclo non è stato sfruttato completamente.</translation>
    </message>
    <message>
        <source>There are one or more phases (duration in %) whose sum is zero.</source>
        <translation>Ci sono una o più fasi (durata in %) la cui somma è zero.</translation>
    </message>
    <message>
        <source>The cycle total time cannot be lower than the sum of the phase single times (sec)!</source>
        <translation>Il tempo totale del ciclo non può essere inferiore alla somma dei tempi delle singole fasi (sec)!</translation>
    </message>
    <message>
        <source>One or more phases have time and speed values no longer correct!</source>
        <translation>Una o più fasi hanno valori di tempo e velocità non più corretti!</translation>
    </message>
    <message>
        <source>You have exceeded the max no. of consecutive phases carried out at limit speed.</source>
        <translation>È stato superato il numero massimo di fasi consecutive eseguite alla velocità limite.</translation>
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
        <translation>Durata del ciclo = </translation>
    </message>
    <message>
        <source>Cycle running</source>
        <translation>Ciclo in esecuzione</translation>
    </message>
    <message>
        <source>Repositioning</source>
        <translation>Riposizionamento</translation>
    </message>
    <message>
        <source>Machine NOT in emergency mode (emergency button released)</source>
        <translation>Macchina NON in emergenza (pulsante di emergenza rilasciato)</translation>
    </message>
    <message>
        <source>Door closed</source>
        <translation>Sportello chiuso</translation>
    </message>
    <message>
        <source>Mixing clockwise</source>
        <translation>Miscelazione in senso orario</translation>
    </message>
    <message>
        <source>Mixing counterclockwise</source>
        <translation>Miscelazione in senso antiorario</translation>
    </message>
    <message>
        <source>Closing plates</source>
        <translation>Chiusura piatti in corso</translation>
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
        <translation>Impostazioni dei tasti macchina:</translation>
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
        <translation>Nessun codice di configurazione valido</translation>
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
        <translation>Forza di serraggio (kg)</translation>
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
        <translation>Il ciclo è già usato da uno o più cicli macchina. Impossibile continuare!</translation>
    </message>
    <message>
        <source>The group of cycles is already used by one or more machine keys. Impossible to continue!</source>
        <translation>Il gruppo di cicli è già usato da uno o più tasti macchina. Impossibile continuare!</translation>
    </message>
    <message>
        <source>The cycle is already used by one or more group of cycles. Impossible to continue!</source>
        <translation>Il ciclo è già usato da uno o più gruppi di cicli. Impossibile continuare!</translation>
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
        <translation>La funzione è già usata da uno o più tasti macchina. Impossibile continuare!</translation>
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
        <translation>Ciclo macchina temporaneo</translation>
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
    <message>
        <source>Cycle chart</source>
        <translation>Grafico del ciclo</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>non presente</translation>
    </message>
    <message>
        <source>Select a valid item!</source>
        <translation>Selezionare un elemento valido!</translation>
    </message>
    <message>
        <source>Error creating the item!</source>
        <translation>Errore nella creazione dell&apos;elemento!</translation>
    </message>
    <message>
        <source>Delete the selected item?</source>
        <translation>Eliminare l&apos;elemento selezionato?</translation>
    </message>
    <message>
        <source>Error in item deletion!</source>
        <translation>Errore nell&apos;eliminazione dell&apos;elemento!</translation>
    </message>
    <message>
        <source>Error while changing the item!</source>
        <translation>Errore durante la modifica dell&apos;elemento!</translation>
    </message>
    <message>
        <source>Error in setting the final item!</source>
        <translation>Errore nell&apos;impostazione dell&apos;elemento finale!</translation>
    </message>
    <message>
        <source>Error in opening connection with the current item!</source>
        <translation>Errore nell&apos;apertura della connessione con l&apos;elemento corrente!</translation>
    </message>
    <message>
        <source>Move the selected item?</source>
        <translation>Spostare l&apos;elemento selezionato?</translation>
    </message>
    <message>
        <source>Error in moving the item!</source>
        <translation>Errore nello spostamento dell&apos;elemento!</translation>
    </message>
    <message>
        <source>Close the machine list window!</source>
        <translation>Chiudere la finestra dell&apos;elenco delle macchine!</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>il file supera i %1 byte</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Motor current</source>
        <translation>Corrente motore</translation>
    </message>
    <message>
        <source>H-bridge voltage</source>
        <translation>Tensione ponte H</translation>
    </message>
    <message>
        <source>Time (min:sec)</source>
        <translation>Tempo (min:sec)</translation>
    </message>
    <message>
        <source>%1 opens %2 now. Bind it to %3?</source>
        <translation>%1 ora apre %2. Associarla a %3?</translation>
    </message>
    <message>
        <source>Some data will not be modified.</source>
        <translation>Alcuni dati non verranno modificati.</translation>
    </message>
    <message>
        <source>Communication error: </source>
        <translation>Errore di comunicazione: </translation>
    </message>
    <message>
        <source>Overwrite data already present on the machine?</source>
        <translation>Sovrascrivere i dati già presenti sulla macchina?</translation>
    </message>
    <message>
        <source>Overwrite data already present in the project?</source>
        <translation>Sovrascrivere i dati già presenti nel progetto?</translation>
    </message>
    <message>
        <source>Select a valid cycle!</source>
        <translation>Selezionare un ciclo valido!</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>Verify: %1</source>
        <translation>Verifica: %1</translation>
    </message>
    <message>
        <source>Compare: %1</source>
        <translation>Confronto: %1</translation>
    </message>
    <message>
        <source>The machine holds the machine of the project.</source>
        <translation>La macchina corrisponde a quella del progetto.</translation>
    </message>
    <message>
        <source>The send was not verified: the machine differs from the project in %1 field(s).</source>
        <translation>L&apos;invio non è stato verificato: la macchina differisce dal progetto in %1 campo/i.</translation>
    </message>
    <message>
        <source>The machine differs from the project in %1 field(s); nothing was changed.</source>
        <translation>La macchina differisce dal progetto in %1 campo/i; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The machine could not be backed up: %1 Nothing was sent.</source>
        <translation>Impossibile eseguire il backup della macchina: %1 Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details)</source>
        <translation>... e altri %1 (vedere i dettagli)</translation>
    </message>
    <message>
        <source>The machine as it was is kept in %1.</source>
        <translation>Lo stato precedente della macchina è salvato in %1.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Tempo trascorso %1</translation>
    </message>
    <message>
        <source>%1, about %2 left</source>
        <translation>%1, circa %2 rimanenti</translation>
    </message>
    <message>
        <source>Invalid value. Configuration code has to be shorter than 16 characters!</source>
        <translation>Valore non valido. Il codice di configurazione deve essere più corto di 16 caratteri!</translation>
    </message>
    <message>
        <source>Invalid value. Empty configuration code!</source>
        <translation>Valore non valido. Codice di configurazione vuoto!</translation>
    </message>
    <message>
        <source>Configuration code</source>
        <translation>Codice di configurazione</translation>
    </message>
    <message>
        <source>Machine firmware management</source>
        <translation>Gestione firmware macchina</translation>
    </message>
    <message>
        <source>Intel hexadecimal file (*.hex)</source>
        <translation>File esadecimale Intel (*.hex)</translation>
    </message>
    <message>
        <source>Are you sure you want to stop sending machine firmware?</source>
        <translation>Interrompere davvero l&apos;invio del firmware alla macchina?</translation>
    </message>
    <message>
        <source>Select a valid file!</source>
        <translation>Selezionare un file valido!</translation>
    </message>
    <message>
        <source>Are you sure you want to update machine firmware?</source>
        <translation>Aggiornare davvero il firmware della macchina?</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The file is empty!</source>
        <translation>Il file è vuoto!</translation>
    </message>
    <message>
        <source>Error in line</source>
        <translation>Errore nella riga</translation>
    </message>
    <message>
        <source>The file is not an Intel hexadecimal file: %1</source>
        <translation>Il file non è un file esadecimale Intel: %1</translation>
    </message>
    <message>
        <source>Nothing has been sent to the machine.</source>
        <translation>Non è stato inviato nulla alla macchina.</translation>
    </message>
    <message>
        <source>Firmware updated in %1</source>
        <translation>Firmware aggiornato in %1</translation>
    </message>
    <message>
        <source>The current machine has changed: the firmware update was stopped.</source>
        <translation>La macchina corrente è cambiata: l&apos;aggiornamento del firmware è stato interrotto.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Trend recording</source>
        <translation>Registrazione andamento</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot save the recording: %1</source>
        <translation>Impossibile salvare la registrazione: %1</translation>
    </message>
    <message>
        <source>Machine messages management</source>
        <translation>Gestione messaggi macchina</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Number of available messages =</source>
        <translation>Numero di messaggi disponibili =</translation>
    </message>
    <message>
        <source>Overwrite messages already present on the machine?</source>
        <translation>Sovrascrivere i messaggi già presenti sulla macchina?</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Continuare comunque?</translation>
    </message>
    <message>
        <source>Number of allowed messages =</source>
        <translation>Numero di messaggi consentiti =</translation>
    </message>
    <message>
        <source>Max message length allowed =</source>
        <translation>Lunghezza massima consentita del messaggio =</translation>
    </message>
    <message>
        <source>Plate distance</source>
        <translation>Distanza piatti</translation>
    </message>
    <message>
        <source>DIP switches</source>
        <translation>DIP switch</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 di %2 byte</translation>
    </message>
    <message>
        <source>%1 - %2 bytes/s - %3 left</source>
        <translation>%1 - %2 byte/s - %3 rimanenti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Line %1 holds characters that a text file cannot hold: &quot;%2&quot;. Export the report as a PDF file to keep them.</source>
        <translation>La riga %1 contiene caratteri che un file di testo non può contenere: &quot;%2&quot;. Esportare il rapporto come file PDF per conservarli.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cycle parameters</source>
        <translation>Parametri ciclo</translation>
    </message>
    <message>
        <source>Revolutions/minute factor</source>
        <translation>Fattore giri/minuto</translation>
    </message>
    <message>
        <source>Hertz factor</source>
        <translation>Fattore Hertz</translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation>Velocità minima</translation>
    </message>
    <message>
        <source>Nominal speed</source>
        <translation>Velocità nominale</translation>
    </message>
    <message>
        <source>Maximum speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Max time at max speed (sec)</source>
        <translation>Tempo max a velocità max (sec)</translation>
    </message>
    <message>
        <source>Max time at speed &gt; nominal (sec)</source>
        <translation>Tempo max a velocità &gt; nominale (sec)</translation>
    </message>
    <message>
        <source>No. of phases at limit speed</source>
        <translation>N. di fasi a velocità limite</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Plates opening with open door</source>
        <translation>Apertura piatti con sportello aperto</translation>
    </message>
    <message>
        <source>Clamping plates full opening</source>
        <translation>Apertura completa piatti di serraggio</translation>
    </message>
    <message>
        <source>Enable PWM for door interlock</source>
        <translation>Abilita PWM per blocco sportello</translation>
    </message>
    <message>
        <source>Disable manual mode</source>
        <translation>Disabilita modo manuale</translation>
    </message>
    <message>
        <source>Minimal keyboard</source>
        <translation>Tastiera ridotta</translation>
    </message>
    <message>
        <source>Trimmer reading</source>
        <translation>Lettura trimmer</translation>
    </message>
    <message>
        <source>Machine operating data</source>
        <translation>Dati operativi della macchina</translation>
    </message>
    <message>
        <source>Line 0</source>
        <translation>Linea 0</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (kg)</source>
        <translation>Y (kg)</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Linea 1</translation>
    </message>
    <message>
        <source>Line 4</source>
        <translation>Linea 4</translation>
    </message>
    <message>
        <source>X (kg)</source>
        <translation>X (kg)</translation>
    </message>
    <message>
        <source>Y (calib.)</source>
        <translation>Y (calibr.)</translation>
    </message>
    <message>
        <source>Enable automatic mixing speed</source>
        <translation>Abilita velocità di miscelazione automatica</translation>
    </message>
    <message>
        <source>Speed line</source>
        <translation>Linea velocità</translation>
    </message>
    <message>
        <source>P1 X</source>
        <translation>P1 X</translation>
    </message>
    <message>
        <source>P1 Y</source>
        <translation>P1 Y</translation>
    </message>
    <message>
        <source>P2 X</source>
        <translation>P2 X</translation>
    </message>
    <message>
        <source>P2 Y</source>
        <translation>P2 Y</translation>
    </message>
    <message>
        <source>Manual max speed</source>
        <translation>Velocità max manuale</translation>
    </message>
    <message>
        <source>Manual min speed</source>
        <translation>Velocità min manuale</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>Maximum height (mm)</source>
        <translation>Altezza massima (mm)</translation>
    </message>
    <message>
        <source>Can missing signal pulses</source>
        <translation>Impulsi segnale barattolo assente</translation>
    </message>
    <message>
        <source>Divider without encoder</source>
        <translation>Divisore senza encoder</translation>
    </message>
    <message>
        <source>Automatic roller shutter</source>
        <translation>Serranda automatica</translation>
    </message>
    <message>
        <source>Automatic pull-out clamping plate</source>
        <translation>Piatto di serraggio estraibile automatico</translation>
    </message>
    <message>
        <source>Opening steps:</source>
        <translation>Passi di apertura:</translation>
    </message>
    <message>
        <source>Effective mixing time</source>
        <translation>Tempo di miscelazione effettivo</translation>
    </message>
    <message>
        <source>Real mixing time</source>
        <translation>Tempo di miscelazione reale</translation>
    </message>
    <message>
        <source>Curr. cycle</source>
        <translation>Ciclo corr.</translation>
    </message>
    <message>
        <source>Prev. Cycle</source>
        <translation>Ciclo prec.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmer</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Enable cycle</source>
        <translation>Abilita ciclo</translation>
    </message>
    <message>
        <source>Acceleration time (sec)</source>
        <translation>Tempo di accelerazione (sec)</translation>
    </message>
    <message>
        <source>Type of cycle</source>
        <translation>Tipo di ciclo</translation>
    </message>
    <message>
        <source>Type of acceleration time</source>
        <translation>Tipo di tempo di accelerazione</translation>
    </message>
    <message>
        <source>Type of total time</source>
        <translation>Tipo di tempo totale</translation>
    </message>
    <message>
        <source>Type of clamping force</source>
        <translation>Tipo di forza di serraggio</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Modo di funzionamento</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Messaggio 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Messaggio 2</translation>
    </message>
    <message>
        <source>Percent of cycle</source>
        <translation>Percentuale del ciclo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>fase</translation>
    </message>
    <message>
        <source>Type of speed</source>
        <translation>Tipo di velocità</translation>
    </message>
    <message>
        <source>Type of duration</source>
        <translation>Tipo di durata</translation>
    </message>
    <message>
        <source>Skip phase</source>
        <translation>Salta fase</translation>
    </message>
    <message>
        <source>Change cycle</source>
        <translation>Cambio ciclo</translation>
    </message>
    <message>
        <source>Cycle group</source>
        <translation>Gruppo di cicli</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>%1 has %2 phases, but a machine holds at most %3 phases per cycle.</source>
        <translation>%1 ha %2 fasi, ma una macchina contiene al massimo %3 fasi per ciclo.</translation>
    </message>
    <message>
        <source>speed line</source>
        <translation>linea velocità</translation>
    </message>
    <message>
        <source>clamping force line</source>
        <translation>linea forza di serraggio</translation>
    </message>
    <message>
        <source>settings of cycles</source>
        <translation>impostazioni dei cicli</translation>
    </message>
    <message>
        <source>encoder data</source>
        <translation>dati encoder</translation>
    </message>
    <message>
        <source>optional functions</source>
        <translation>funzioni opzionali</translation>
    </message>
    <message>
        <source>devices</source>
        <translation>dispositivi</translation>
    </message>
    <message>
        <source>configuration code</source>
        <translation>codice di configurazione</translation>
    </message>
    <message>
        <source>manual mode data</source>
        <translation>dati modo manuale</translation>
    </message>
    <message>
        <source>data checksum</source>
        <translation>checksum dei dati</translation>
    </message>
    <message>
        <source>cycle data</source>
        <translation>dati ciclo</translation>
    </message>
    <message>
        <source>cycle messages</source>
        <translation>messaggi ciclo</translation>
    </message>
    <message>
        <source>cycle checksum</source>
        <translation>checksum ciclo</translation>
    </message>
    <message>
        <source>final phase</source>
        <translation>fase finale</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tasto</translation>
    </message>
    <message>
        <source>command to start sending the firmware</source>
        <translation>comando di avvio dell&apos;invio del firmware</translation>
    </message>
    <message>
        <source>send firmware</source>
        <translation>invio firmware</translation>
    </message>
    <message>
        <source>checksum error!</source>
        <translation>errore di checksum!</translation>
    </message>
    <message>
        <source>unknown command!</source>
        <translation>comando sconosciuto!</translation>
    </message>
    <message>
        <source>wrong package length!</source>
        <translation>lunghezza del pacchetto errata!</translation>
    </message>
    <message>
        <source>wrong package format!</source>
        <translation>formato del pacchetto errato!</translation>
    </message>
    <message>
        <source>wrong field value!</source>
        <translation>valore del campo errato!</translation>
    </message>
    <message>
        <source>answer too long!</source>
        <translation>risposta troppo lunga!</translation>
    </message>
    <message>
        <source>invalid error number!</source>
        <translation>numero di errore non valido!</translation>
    </message>
    <message>
        <source>wrong unit number!</source>
        <translation>numero di unità errato!</translation>
    </message>
    <message>
        <source>wrong language number!</source>
        <translation>numero di lingua errato!</translation>
    </message>
    <message>
        <source>wrong cycle number!</source>
        <translation>numero di ciclo errato!</translation>
    </message>
    <message>
        <source>wrong phase number!</source>
        <translation>numero di fase errato!</translation>
    </message>
    <message>
        <source>missing line number!</source>
        <translation>numero di linea mancante!</translation>
    </message>
    <message>
        <source>wrong clamping force value!</source>
        <translation>valore della forza di serraggio errato!</translation>
    </message>
    <message>
        <source>firmware update not enabled!</source>
        <translation>aggiornamento firmware non abilitato!</translation>
    </message>
    <message>
        <source>cycle not valid for execution!</source>
        <translation>ciclo non valido per l&apos;esecuzione!</translation>
    </message>
    <message>
        <source>data writing not enabled!</source>
        <translation>scrittura dati non abilitata!</translation>
    </message>
    <message>
        <source>write-protected data!</source>
        <translation>dati protetti da scrittura!</translation>
    </message>
    <message>
        <source>missing key ID!</source>
        <translation>ID tasto mancante!</translation>
    </message>
    <message>
        <source>missing key function!</source>
        <translation>funzione tasto mancante!</translation>
    </message>
    <message>
        <source>invalid command!</source>
        <translation>comando non valido!</translation>
    </message>
    <message>
        <source>wrong setting!</source>
        <translation>impostazione errata!</translation>
    </message>
    <message>
        <source>no answer received!</source>
        <translation>nessuna risposta ricevuta!</translation>
    </message>
    <message>
        <source>invalid firmware file!</source>
        <translation>file firmware non valido!</translation>
    </message>
    <message>
        <source>failed to read firmware file!</source>
        <translation>lettura del file firmware non riuscita!</translation>
    </message>
    <message>
        <source>impossible to open communication port!</source>
        <translation>impossibile aprire la porta di comunicazione!</translation>
    </message>
    <message>
        <source>impossible to use data received!</source>
        <translation>impossibile usare i dati ricevuti!</translation>
    </message>
    <message>
        <source>error code </source>
        <translation>codice di errore </translation>
    </message>
    <message>
        <source>%1 was disconnected: the port opens again by itself when the device is back.</source>
        <translation>%1 è stato scollegato: la porta si riapre da sola quando il dispositivo torna disponibile.</translation>
    </message>
    <message>
        <source>Overwrite machine data?</source>
        <translation>Sovrascrivere i dati della macchina?</translation>
    </message>
    <message>
        <source>Overwrite cycle data?</source>
        <translation>Sovrascrivere i dati del ciclo?</translation>
    </message>
    <message>
        <source>Machine data successfully saved</source>
        <translation>Dati della macchina salvati correttamente</translation>
    </message>
    <message>
        <source>Cycle data successfully saved</source>
        <translation>Dati del ciclo salvati correttamente</translation>
    </message>
    <message>
        <source>The backup folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella di backup %1.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Active alarms:</source>
        <translation>Allarmi attivi:</translation>
    </message>
    <message>
        <source>Current machine status:</source>
        <translation>Stato attuale della macchina:</translation>
    </message>
    <message>
        <source>COM%1 names no device on this system: only COM1 to COM96 have a device of their own, any other number needs an entry COM%1 in the port folder.</source>
        <translation>COM%1 non corrisponde a nessun dispositivo su questo sistema: solo le porte da COM1 a COM96 hanno un dispositivo proprio, ogni altro numero richiede una voce COM%1 nella cartella delle porte.</translation>
    </message>
    <message>
        <source>COM%1 resolves to %2, which does not exist.</source>
        <translation>COM%1 rimanda a %2, che non esiste.</translation>
    </message>
    <message>
        <source>COM%1 resolves to %2, a link to %3, which does not exist.</source>
        <translation>COM%1 rimanda a %2, un collegamento a %3, che non esiste.</translation>
    </message>
    <message>
        <source>The unit address %1 cannot be used: a machine&apos;s unit address is 0 to 99.</source>
        <translation>L&apos;indirizzo macchina %1 non è utilizzabile: l&apos;indirizzo di una macchina va da 0 a 99.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 è occupata: la sta usando un altro programma.</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group (sudo adduser $USER dialout) and log in again.</source>
        <translation>Permesso negato su %1: aggiungere il proprio utente al gruppo dialout (sudo adduser $USER dialout) e accedere di nuovo.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 non è una porta seriale.</translation>
    </message>
    <message>
        <source>%1 refused the machine&apos;s line settings (baud rate, parity, data and stop bits).</source>
        <translation>%1 ha rifiutato le impostazioni di linea della macchina (velocità in baud, parità, bit di dati e di stop).</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>COM%1 could not be opened.</source>
        <translation>Impossibile aprire COM%1.</translation>
    </message>
    <message>
        <source>COM%1 cannot be bound: a machine&apos;s port number is 1 to 255.</source>
        <translation>Impossibile associare COM%1: il numero di porta di una macchina va da 1 a 255.</translation>
    </message>
    <message>
        <source>%1 does not exist: COM%2 was left as it was.</source>
        <translation>%1 non esiste: COM%2 è rimasta invariata.</translation>
    </message>
    <message>
        <source>%1 is not a character device: COM%2 was left as it was.</source>
        <translation>%1 non è un dispositivo a caratteri: COM%2 è rimasta invariata.</translation>
    </message>
    <message>
        <source>%1 is not a link: it is left alone, and COM%2 keeps opening it.</source>
        <translation>%1 non è un collegamento: viene lasciato com&apos;è, e COM%2 continua ad aprirlo.</translation>
    </message>
    <message>
        <source>COM%1 could not be bound to %2: %3</source>
        <translation>Impossibile associare COM%1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a link: it is left alone.</source>
        <translation>%1 non è un collegamento: viene lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>COM%1 is not bound to a device.</source>
        <translation>COM%1 non è associata a nessun dispositivo.</translation>
    </message>
    <message>
        <source>COM%1 could not be unbound: %2</source>
        <translation>Impossibile dissociare COM%1: %2</translation>
    </message>
    <message>
        <source>Sending cycle settings...</source>
        <translation>Invio impostazioni dei cicli...</translation>
    </message>
    <message>
        <source>Sending lines of clamping force and mixing speed...</source>
        <translation>Invio linee di forza di serraggio e velocità di miscelazione...</translation>
    </message>
    <message>
        <source>Sending encoder data...</source>
        <translation>Invio dati encoder...</translation>
    </message>
    <message>
        <source>Sending optional functions data...</source>
        <translation>Invio dati funzioni opzionali...</translation>
    </message>
    <message>
        <source>Sending manual mode data...</source>
        <translation>Invio dati modo manuale...</translation>
    </message>
    <message>
        <source>Sending cycle data...</source>
        <translation>Invio dati cicli...</translation>
    </message>
    <message>
        <source>Sending phase data...</source>
        <translation>Invio dati fasi...</translation>
    </message>
    <message>
        <source>Sending keys data...</source>
        <translation>Invio dati tasti...</translation>
    </message>
    <message>
        <source>Receiving cycle settings...</source>
        <translation>Ricezione impostazioni dei cicli...</translation>
    </message>
    <message>
        <source>Receiving lines of clamping force and mixing speed...</source>
        <translation>Ricezione linee di forza di serraggio e velocità di miscelazione...</translation>
    </message>
    <message>
        <source>Receiving encoder data...</source>
        <translation>Ricezione dati encoder...</translation>
    </message>
    <message>
        <source>Receiving optional functions data...</source>
        <translation>Ricezione dati funzioni opzionali...</translation>
    </message>
    <message>
        <source>Receiving manual mode data...</source>
        <translation>Ricezione dati modo manuale...</translation>
    </message>
    <message>
        <source>Receiving cycle data...</source>
        <translation>Ricezione dati cicli...</translation>
    </message>
    <message>
        <source>Receiving phase data...</source>
        <translation>Ricezione dati fasi...</translation>
    </message>
    <message>
        <source>Receiving keys data...</source>
        <translation>Ricezione dati tasti...</translation>
    </message>
    <message>
        <source>Cannot save the lines: %1</source>
        <translation>Impossibile salvare le righe: %1</translation>
    </message>
    <message>
        <source>Lines not shown while paused: %1</source>
        <translation>Righe non mostrate durante la pausa: %1</translation>
    </message>
    <message>
        <source>Lines lost because the window fell behind: %1</source>
        <translation>Righe perse perché la finestra è rimasta indietro: %1</translation>
    </message>
    <message>
        <source>All commands</source>
        <translation>Tutti i comandi</translation>
    </message>
    <message>
        <source>Communication monitor</source>
        <translation>Monitor comunicazione</translation>
    </message>
    <message>
        <source>Shows every frame exchanged with the machine</source>
        <translation>Mostra ogni frame scambiato con la macchina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura fallita</translation>
    </message>
    <message>
        <source>retry %1 of %2</source>
        <translation>tentativo %1 di %2</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>answer to another request, skipped</source>
        <translation>risposta a un'altra richiesta, ignorata</translation>
    </message>
    <message>
        <source>answer cut short</source>
        <translation>risposta troncata</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tempo (ms)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Round trip (ms)</source>
        <translation>Andata e ritorno (ms)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>StringTable::StringTable</name>
    <message>
        <source>Action correctly executed</source>
        <translation>Azione eseguita correttamente</translation>
    </message>
</context>
</TS>
