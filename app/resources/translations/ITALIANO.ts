<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Imposta il codice di configurazione durante la trasmissione del progetto</translation>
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
        <translation>Tipo di forza di bloccaggio</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Clamping force (kg)</source>
        <translation>Forza di bloccaggio (kg)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
</context>
</TS>
