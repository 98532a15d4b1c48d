<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CDialogUserConnection</name>
    <message>
        <source>User Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ No machine ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware... Wait for transmission to be terminated before closing this message box!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency button pressed</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in reading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file structure is compromised!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File has been converted from an older version. Save changes.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of cycle phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle duration = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle running</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data reading not allowed for this user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data writing not allowed for this user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name unknown!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
