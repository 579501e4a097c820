<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Common</name>
    <message>
        <source>List index out of bounds (%d)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%d)</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>„%s“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid floating point value</source>
        <translation>„%s“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Cannot assign a %s to a %s</source>
        <translation>%s kann nicht %s zugewiesen werden</translation>
    </message>
    <message>
        <source>unknown user</source>
        <translation>unbekannter Benutzer</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>This file is read-only.</source>
        <translation>Diese Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot load a file that is not a %s file!</source>
        <translation>Eine Datei, die keine %s-Datei ist, kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Do you want to save changes you made to<byte value="xd"/>%s?</source>
        <translation>Möchten Sie die Änderungen an<byte value="xd"/>%s speichern?</translation>
    </message>
    <message>
        <source>Do you want to revert to saved<byte value="xd"/>%s?</source>
        <translation>Möchten Sie zur gespeicherten Fassung von<byte value="xd"/>%s zurückkehren?</translation>
    </message>
    <message>
        <source>%s is being used by %s. Do you want to make a copy?</source>
        <translation>%s wird von %s verwendet. Möchten Sie eine Kopie anlegen?</translation>
    </message>
    <message>
        <source>%s is being used by %s.</source>
        <translation>%s wird von %s verwendet.</translation>
    </message>
    <message>
        <source>another user</source>
        <translation>einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%s&quot;: %s</source>
        <translation>Die Datei „%s“ kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>Cannot write the file: %s</source>
        <translation>Die Datei kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%s&quot;: %s</source>
        <translation>Die Datei „%s“ kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>it is larger than %d MB, far larger than any loan document</source>
        <translation>sie ist größer als %d MB, weit größer als jedes Darlehensdokument</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads in a circle</source>
        <translation>sie ist eine symbolische Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>sie ist eine symbolische Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>sie ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>sie ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it has %d names (hard links), and saving would separate them</source>
        <translation>sie hat %d Namen (harte Verknüpfungen), und das Speichern würde sie trennen</translation>
    </message>
    <message>
        <source>it belongs to another user or group, and saving would make it yours</source>
        <translation>sie gehört einem anderen Benutzer oder einer anderen Gruppe, und das Speichern würde sie zu Ihrer machen</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>not a day number</source>
        <translation>keine Tageszahl</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>a date outside the years 1900 to 9998</source>
        <translation>ein Datum außerhalb der Jahre 1900 bis 9998</translation>
    </message>
    <message>
        <source>a period of 0 days</source>
        <translation>ein Zeitraum von 0 Tagen</translation>
    </message>
    <message>
        <source>a period of 0 weeks</source>
        <translation>ein Zeitraum von 0 Wochen</translation>
    </message>
    <message>
        <source>a period of 0 years</source>
        <translation>ein Zeitraum von 0 Jahren</translation>
    </message>
    <message>
        <source>%s = &quot;%s&quot;: %s; used as it is</source>
        <translation>%s = „%s“: %s; unverändert übernommen</translation>
    </message>
    <message>
        <source>%s = &quot;%s&quot;: %s; %s used instead</source>
        <translation>%s = „%s“: %s; stattdessen %s verwendet</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Some values of %s could not be used as they are stored:</source>
        <translation>Einige Werte aus %s konnten nicht so verwendet werden, wie sie gespeichert sind:</translation>
    </message>
    <message>
        <source>Loading Customer Information...</source>
        <translation>Kundendaten werden geladen...</translation>
    </message>
    <message>
        <source>Exporting Customer Information...</source>
        <translation>Kundendaten werden exportiert...</translation>
    </message>
    <message>
        <source>This file is not a loan document.</source>
        <translation>Diese Datei ist kein Darlehensdokument.</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source> (Copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>This file is in use by another application or user.</source>
        <translation>Diese Datei wird von einer anderen Anwendung oder einem anderen Benutzer verwendet.</translation>
    </message>
    <message>
        <source>Disclosed APR</source>
        <translation>Angegebener Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Disclosed Finance Charge</source>
        <translation>Angegebene Finanzierungskosten</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Due Mode</source>
        <translation>Fälligkeitsmodus</translation>
    </message>
    <message>
        <source>What to calculate</source>
        <translation>Zu berechnen</translation>
    </message>
    <message>
        <source>Amortized in</source>
        <translation>Getilgt in</translation>
    </message>
    <message>
        <source>%d is not valid value for Number of Payment.<byte value="xd"/>The maximum allowed value is %d</source>
        <translation>%d ist kein gültiger Wert für die Anzahl der Raten.<byte value="xd"/>Der größte zulässige Wert ist %d.</translation>
    </message>
    <message>
        <source>Too many compound periods!</source>
        <translation>Zu viele Zinsperioden!</translation>
    </message>
    <message>
        <source>Exporting Initial Loan Parameters...</source>
        <translation>Darlehensparameter werden exportiert...</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Zahlungsrhythmus</translation>
    </message>
    <message>
        <source>Compound Frequency</source>
        <translation>Zinsperiode</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Vertragsdatum</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Erste Fälligkeit</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Ballonrate</translation>
    </message>
    <message>
        <source>Balloon Payment - Amount</source>
        <translation>Ballonrate – Betrag</translation>
    </message>
    <message>
        <source>Balloon Payment - Position</source>
        <translation>Ballonrate – Position</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Tilgungsmethode</translation>
    </message>
    <message>
        <source>Loading Initial Loan Parameters...</source>
        <translation>Darlehensparameter werden geladen...</translation>
    </message>
    <message>
        <source>not valid value</source>
        <translation>kein gültiger Wert</translation>
    </message>
    <message>
        <source>Accumulate Cents</source>
        <translation>Cent-Beträge ansammeln</translation>
    </message>
    <message>
        <source>Canadian Mortgage</source>
        <translation>Kanadische Hypothek</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Escrow Payment</source>
        <translation>Treuhandzahlung</translation>
    </message>
    <message>
        <source>Rate Year</source>
        <translation>Zinsjahr</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>Number of Rows</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>Loading Loan Schedule...</source>
        <translation>Tilgungsplan wird geladen...</translation>
    </message>
    <message>
        <source>Row #</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>360-day year (U.S. method)</source>
        <translation>360-Tage-Jahr (US-Methode)</translation>
    </message>
    <message>
        <source>360-day year (European method)</source>
        <translation>360-Tage-Jahr (europäische Methode)</translation>
    </message>
    <message>
        <source>364-day year</source>
        <translation>364-Tage-Jahr</translation>
    </message>
    <message>
        <source>365-day year</source>
        <translation>365-Tage-Jahr</translation>
    </message>
    <message>
        <source>366-day year</source>
        <translation>366-Tage-Jahr</translation>
    </message>
    <message>
        <source>365/360-day year</source>
        <translation>365/360-Tage-Jahr</translation>
    </message>
    <message>
        <source>Actuarial method</source>
        <translation>Aktuarielle Methode</translation>
    </message>
    <message>
        <source>U.S. rule method</source>
        <translation>US-Regel</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>BI-weekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>Half monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Four weekly</source>
        <translation>Vierwöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>BI-monthly</source>
        <translation>Zweimonatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Semiannually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not valid &quot;Rate Year&quot; value</source>
        <translation>„%s“ ist kein gültiger Wert für „Zinsjahr“</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Hypothekendarlehen</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Hypothekendatum</translation>
    </message>
    <message>
        <source>PFC - Fixed Amount</source>
        <translation>Vorab-Kreditkosten – fester Betrag</translation>
    </message>
    <message>
        <source>PFC - Percent</source>
        <translation>Vorab-Kreditkosten – Prozentsatz</translation>
    </message>
    <message>
        <source>Period too long!<byte value="xd"/>Maturity date after 01/01/9999!</source>
        <translation>Zeitraum zu lang!<byte value="xd"/>Das Laufzeitende läge nach dem 01.01.9999!</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export To</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>%s may contain features that are not compatible with the file format you have chosen. When you load the loan from this file you may loose some information. <byte value="xd"/><byte value="xd"/>Do you want to save the document in this format?</source>
        <translation>%s kann Angaben enthalten, die das gewählte Dateiformat nicht aufnehmen kann. Wenn Sie das Darlehen aus dieser Datei laden, können Angaben verloren gehen. <byte value="xd"/><byte value="xd"/>Möchten Sie das Dokument in diesem Format speichern?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Ozmira Standard file (*.ozs)</source>
        <translation>Ozmira-Standard-Datei (*.ozs)</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>Program error: the image &quot;%1&quot; is missing.</source>
        <translation>Programmfehler: Das Bild „%1“ fehlt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds no web address that can be opened.</source>
        <translation>%1 enthält keine Webadresse, die sich öffnen lässt.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open the help file %1</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open the help file %1:<byte value="xd"/>%2</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Help topic %1 is not in this manual</source>
        <translation>Das Hilfethema %1 ist in diesem Handbuch nicht enthalten</translation>
    </message>
    <message>
        <source>Unknown help macro: %1</source>
        <translation>Unbekanntes Hilfemakro: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>not a recovery copy</source>
        <translation>keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>a line of its header does not read</source>
        <translation>eine Zeile ihres Kopfes ist nicht lesbar</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>its content is damaged</source>
        <translation>ihr Inhalt ist beschädigt</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ihr Kopf ist beschädigt</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>The settings file %s cannot be written: %s</source>
        <translation>Die Einstellungsdatei %s kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>The settings file %s cannot be read: %s</source>
        <translation>Die Einstellungsdatei %s kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>The program runs on its default settings and keeps what you change only until it ends; the stored settings stay as they are.</source>
        <translation>Das Programm arbeitet mit seinen Standardeinstellungen und behält Ihre Änderungen nur bis zum Beenden; die gespeicherten Einstellungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The settings file %s is in use by another program.</source>
        <translation>Die Einstellungsdatei %s wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The settings file %s is damaged (%s) and cannot be set aside: %s</source>
        <translation>Die Einstellungsdatei %s ist beschädigt (%s) und kann nicht beiseitegelegt werden: %s</translation>
    </message>
    <message>
        <source>The settings file %s was damaged (%s). It has been kept as %s, and the program starts with new settings.</source>
        <translation>Die Einstellungsdatei %s war beschädigt (%s). Sie wurde als %s aufbewahrt, und das Programm beginnt mit neuen Einstellungen.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>Row #</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Fällige Zinsen</translation>
    </message>
    <message>
        <source>Total %d</source>
        <translation>Summe %d</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
</context>
<context>
    <name>DisclosureOptionsGroup</name>
    <message>
        <source>Truth in Lending disclosure</source>
        <translation>Truth-in-Lending-Offenlegung</translation>
    </message>
    <message>
        <source>Paying off early may cost a pena&amp;lty</source>
        <translation>Vorzeitige Rückzahlung kann eine &amp;Vorfälligkeitsentschädigung kosten</translation>
    </message>
    <message>
        <source>Paying off early may earn a &amp;refund of finance charge</source>
        <translation>Vorzeitige Rückzahlung kann eine &amp;Erstattung von Finanzierungskosten bringen</translation>
    </message>
    <message>
        <source>The figures are &amp;estimates (marked e)</source>
        <translation>Die Zahlen sind Schät&amp;zungen (mit e markiert)</translation>
    </message>
    <message>
        <source>Print the &amp;itemization of the amount financed</source>
        <translation>Aufschlüsselung des finanzierten Betrags &amp;drucken</translation>
    </message>
</context>
<context>
    <name>TOzmiraCupounsForm</name>
    <message>
        <source>Generated by:</source>
        <translation>Erstellt mit:</translation>
    </message>
</context>
<context>
    <name>TOzmiraSetupStd</name>
    <message>
        <source>For inquiries, please call:</source>
        <translation>Bei Rückfragen rufen Sie bitte an:</translation>
    </message>
    <message>
        <source>Finance officer, Phone </source>
        <translation>Kreditsachbearbeiter, Telefon </translation>
    </message>
</context>
<context>
    <name>TPrintBookForm</name>
    <message>
        <source>Payment Book</source>
        <translation>Zahlscheinheft</translation>
    </message>
    <message>
        <source>Payment #</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Payment Date:</source>
        <translation>Zahlungsdatum:</translation>
    </message>
    <message>
        <source>1. Check #</source>
        <translation>1. Scheck-Nr.</translation>
    </message>
    <message>
        <source>2. Date</source>
        <translation>2. Datum</translation>
    </message>
    <message>
        <source>3. Amount</source>
        <translation>3. Betrag</translation>
    </message>
    <message>
        <source>Borrower:</source>
        <translation>Darlehensnehmer:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Fällig am:</translation>
    </message>
    <message>
        <source>Total Amount Paid:</source>
        <translation>Gezahlter Gesamtbetrag:</translation>
    </message>
    <message>
        <source>If Payment is Delayed After:</source>
        <translation>Bei Zahlungsverzug nach dem:</translation>
    </message>
    <message>
        <source>Delayed Payment = (Payment + Late Fees)</source>
        <translation>Verspätete Zahlung = (Rate + Verzugsgebühren)</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Tilgungsanteil</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zinsanteil</translation>
    </message>
    <message>
        <source>Taxes and Insurances:</source>
        <translation>Steuern und Versicherungen:</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>There is nothing to print in &quot;%1&quot;: the loan has no payments.</source>
        <translation>In „%1“ gibt es nichts zu drucken: Das Darlehen hat keine Raten.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TPrintLoanSchForm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>Loan Amortization</source>
        <translation>Darlehenstilgung</translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Seite: </translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Darlehensparameter</translation>
    </message>
    <message>
        <source>Amortization Method</source>
        <translation>Tilgungsmethode</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Vertragsdatum</translation>
    </message>
    <message>
        <source>Payments Frequency</source>
        <translation>Zahlungsrhythmus</translation>
    </message>
    <message>
        <source>Compound Period</source>
        <translation>Zinsperiode</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Erste Fälligkeit</translation>
    </message>
    <message>
        <source>Canadian Mortgage</source>
        <translation>Kanadische Hypothek</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>US Equivalent Rate</source>
        <translation>Entsprechender US-Zinssatz</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Interest Year</source>
        <translation>Zinsjahr</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Ballonrate</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Hypothekendarlehen</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Vorab-Kreditkosten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Hypothekendatum</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Vorauszinsen</translation>
    </message>
    <message>
        <source>Amount from %</source>
        <translation>Betrag aus %</translation>
    </message>
    <message>
        <source>Fixed Amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Vorab-Kreditkosten gesamt</translation>
    </message>
    <message>
        <source>Amt Financed</source>
        <translation>Nettodarlehen</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Accumulate Cents</source>
        <translation>Cent-Beträge ansammeln</translation>
    </message>
    <message>
        <source>Total Principal</source>
        <translation>Tilgung gesamt</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Escrow</source>
        <translation>Treuhand gesamt</translation>
    </message>
    <message>
        <source>Total Payments</source>
        <translation>Zahlungen gesamt</translation>
    </message>
    <message>
        <source>Maturity Date</source>
        <translation>Laufzeitende</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Tageszinssatz</translation>
    </message>
    <message>
        <source>Pmts Per Year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Printed by: </source>
        <translation>Gedruckt von: </translation>
    </message>
    <message>
        <source>Generated by:</source>
        <translation>Erstellt mit:</translation>
    </message>
    <message>
        <source>Customer&apos;s Name: </source>
        <translation>Name des Kunden: </translation>
    </message>
    <message>
        <source>Customer&apos;s Address: </source>
        <translation>Anschrift des Kunden: </translation>
    </message>
    <message>
        <source>EU APRC</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>Preparing the pages...</source>
        <translation>Die Seiten werden vorbereitet...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>TPrintSchSmallForm</name>
    <message>
        <source>Row #</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Tilgungsanteil</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zinsanteil</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Fällige Zinsen</translation>
    </message>
    <message>
        <source>Totals for</source>
        <translation>Summen für</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>TRegistryKS</name>
    <message>
        <source>Failed to get data for &apos;%s&apos;</source>
        <translation>Die Daten für „%s“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%s&apos;</source>
        <translation>Die Daten für „%s“ konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%s&apos;</source>
        <translation>Ungültiger Datentyp für „%s“</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Der Schlüssel %s konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TRegistryStrings</name>
    <message>
        <source>List index out of bounds (%d)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%d)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Cannot start printing &quot;%1&quot;.</source>
        <translation>Der Druck von „%1“ kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message>
        <source>Customer Information</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Phone Alt</source>
        <translation>Telefon (weitere)</translation>
    </message>
    <message>
        <source>Base Loan Parameters</source>
        <translation>Grundlegende Darlehensparameter</translation>
    </message>
    <message>
        <source>Amortization Method</source>
        <translation>Tilgungsmethode</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Vertragsdatum</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Zahlungsrhythmus</translation>
    </message>
    <message>
        <source>Compound Period</source>
        <translation>Zinsperiode</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Erste Fälligkeit</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Number Of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Interest Year</source>
        <translation>Zinsjahr</translation>
    </message>
    <message>
        <source>Interest Rate Type</source>
        <translation>Zinsberechnung</translation>
    </message>
    <message>
        <source>CANADIAN MORTGAGE</source>
        <translation>KANADISCHE HYPOTHEK</translation>
    </message>
    <message>
        <source>US TYPE</source>
        <translation>US-TYP</translation>
    </message>
    <message>
        <source>U.S. Rate</source>
        <translation>US-Zinssatz</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Ballonrate</translation>
    </message>
    <message>
        <source>Payment #</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Mortgage Loan Settings</source>
        <translation>Einstellungen des Hypothekendarlehens</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Hypothekendatum</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Vorauszinsen</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Vorab-Kreditkosten</translation>
    </message>
    <message>
        <source>Per cent from Loan Amount</source>
        <translation>Prozent vom Darlehensbetrag</translation>
    </message>
    <message>
        <source>Fixed Amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message>
        <source>Additional/Output Loan Parameters</source>
        <translation>Weitere und berechnete Darlehensparameter</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Vorab-Kreditkosten gesamt</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Nettodarlehensbetrag</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Maturity Date</source>
        <translation>Laufzeitende</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Tageszinssatz</translation>
    </message>
    <message>
        <source>Payments Per Year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Zahlungsbetrag</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Tilgungsanteil</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zinsanteil</translation>
    </message>
    <message>
        <source>Interest Unpaid</source>
        <translation>Offene Zinsen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>entfällt</translation>
    </message>
</context>
<context>
    <name>ozmira::ChartsCommand</name>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Show the charts of the loan</source>
        <translation>Die Diagramme des Darlehens anzeigen</translation>
    </message>
</context>
<context>
    <name>ozmira::ChartsForm</name>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>E&amp;xtra per payment:</source>
        <translation>&amp;Zusätzlich je Rate:</translation>
    </message>
    <message>
        <source>What if each payment were this much more?</source>
        <translation>Was wäre, wenn jede Rate um diesen Betrag höher wäre?</translation>
    </message>
    <message>
        <source>Payments saved:</source>
        <translation>Eingesparte Raten:</translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation>Eingesparte Zinsen:</translation>
    </message>
    <message>
        <source>New last date:</source>
        <translation>Neuer letzter Termin:</translation>
    </message>
    <message>
        <source>&amp;Export Chart...</source>
        <translation>Diagramm &amp;exportieren...</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or an SVG drawing</source>
        <translation>Das angezeigte Diagramm als PNG-Bild oder SVG-Zeichnung speichern</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Principal and Interest per Year</source>
        <translation>Tilgung und Zinsen je Jahr</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Zahlungstermin</translation>
    </message>
    <message>
        <source>Fiscal year</source>
        <translation>Geschäftsjahr</translation>
    </message>
    <message>
        <source>Paid in the year</source>
        <translation>Im Jahr gezahlt</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance paying %1 more</source>
        <translation>Restschuld bei %1 mehr je Rate</translation>
    </message>
    <message>
        <source>The extra amount cannot be negative.</source>
        <translation>Der zusätzliche Betrag darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>No what-if: %1</source>
        <translation>Keine Was-wäre-wenn-Rechnung: %1</translation>
    </message>
    <message>
        <source>Cannot write the chart to %1:<byte value="xd"/>%2</source>
        <translation>Das Diagramm kann nicht in %1 geschrieben werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
</context>
<context>
    <name>ozmira::LoanUndo</name>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>ozmira::TAboutBoxForm</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Build %1.%2</source>
        <translation>Build %1.%2</translation>
    </message>
</context>
<context>
    <name>ozmira::TAboutForm</name>
    <message>
        <source>Professional Edition</source>
        <translation>Professional Edition</translation>
    </message>
</context>
<context>
    <name>ozmira::TBitBtnEx</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
</context>
<context>
    <name>ozmira::TBorrowerInfoForm</name>
    <message>
        <source>Customer Information</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Enter the customer information (name, address, etc.) that you want to be printed on the Ozmira® printout.</source>
        <translation>Geben Sie die Kundendaten (Name, Anschrift usw.) ein, die auf dem Ozmira®-Ausdruck erscheinen sollen.</translation>
    </message>
</context>
<context>
    <name>ozmira::DateEdit</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>ozmira::ExportScheduleDialog</name>
    <message>
        <source>Export Schedule</source>
        <translation>Tilgungsplan exportieren</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV, comma-separated values (*.csv)</source>
        <translation>CSV, durch Kommas getrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Regional list separator (%1)</source>
        <translation>Listentrennzeichen der Region (%1)</translation>
    </message>
    <message>
        <source>&amp;Totals for each fiscal year</source>
        <translation>&amp;Summen für jedes Geschäftsjahr</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptForm</name>
    <message>
        <source>Borrower</source>
        <translation>Darlehensnehmer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Angaben</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Anschrift</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Bundesland</translation>
    </message>
    <message>
        <source>&amp;ZIP</source>
        <translation>&amp;PLZ</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Telefon</translation>
    </message>
    <message>
        <source>Ph. Al&amp;t</source>
        <translation>Telefon &amp;2</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <translation>&amp;E-Mail</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptProForm</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Zahlscheine</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source>Late Fees</source>
        <translation>Verzugsgebühren</translation>
    </message>
    <message>
        <source>Late &amp;Days</source>
        <translation>Karenz&amp;tage</translation>
    </message>
    <message>
        <source>&amp;Percent</source>
        <translation>&amp;Prozent</translation>
    </message>
    <message>
        <source>Max &amp;Amount</source>
        <translation>&amp;Höchstbetrag</translation>
    </message>
    <message>
        <source>Coupons print order</source>
        <translation>Druckreihenfolge der Zahlscheine</translation>
    </message>
    <message>
        <source>Choose type of print preview and print of the payment coupons.
Choose 1, 2, 3, 4, 5 to have the payments in continuous order or
choose 1, 3, 5, 7, 2, 4, 6 to have the coupons ready to be cut after being printed!</source>
        <translation>Wählen Sie, in welcher Reihenfolge die Zahlscheine in der Vorschau und im Druck erscheinen.
Mit 1, 2, 3, 4, 5 stehen die Raten fortlaufend hintereinander,
mit 1, 3, 5, 7, 2, 4, 6 lassen sich die Zahlscheine nach dem Druck gleich zuschneiden!</translation>
    </message>
    <message>
        <source>&amp;1, 2, 3, 4, 5</source>
        <translation>&amp;1, 2, 3, 4, 5</translation>
    </message>
    <message>
        <source>1, &amp;3, 5, 7, 2, 4, 6 (ready-to-be-cut)</source>
        <translation>1, &amp;3, 5, 7, 2, 4, 6 (zum Zuschneiden)</translation>
    </message>
    <message>
        <source>Coupons per &amp;page</source>
        <translation>Zahlscheine pro &amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Space between coupons</source>
        <translation>&amp;Abstand zwischen den Zahlscheinen</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>End of the fiscal year:</source>
        <translation>Ende des Geschäftsjahres:</translation>
    </message>
    <message>
        <source>Choose the end of the fiscal year.</source>
        <translation>Wählen Sie das Ende des Geschäftsjahres.</translation>
    </message>
    <message>
        <source>Invalid date settings</source>
        <translation>Ungültige Datumsangabe</translation>
    </message>
    <message>
        <source>The number of coupons per page must be at least 1.</source>
        <translation>Die Anzahl der Zahlscheine pro Seite muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>Recovery copies</source>
        <translation>Wiederherstellungskopien</translation>
    </message>
    <message>
        <source>A few seconds after your last change, the changes not yet saved are kept in a recovery copy. Should the program end without saving them, the next start offers them back. Off keeps no recovery copies.</source>
        <translation>Einige Sekunden nach Ihrer letzten Änderung werden die noch nicht gespeicherten Änderungen in einer Wiederherstellungskopie aufbewahrt. Endet das Programm, ohne sie zu speichern, bietet der nächste Start sie wieder an. Aus bewahrt keine Wiederherstellungskopien auf.</translation>
    </message>
    <message>
        <source>&amp;Write a recovery copy after</source>
        <translation>Wiederherstellungskopie &amp;schreiben nach</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptStdForm</name>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Enter the lending company information (name, address, etc.) that you want to be printed on the Ozmira® printout.</source>
        <translation>Geben Sie die Angaben zum Darlehensgeber (Name, Anschrift usw.) ein, die auf dem Ozmira®-Ausdruck erscheinen sollen.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Additional Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Choose to view or not Annual Percentage Rate (APR) information on the Ozmira® screens and printouts.</source>
        <translation>Legen Sie fest, ob der Jahreszins (APR) in den Ozmira®-Fenstern und -Ausdrucken angezeigt wird.</translation>
    </message>
    <message>
        <source>Show APR Information on screens and printouts?</source>
        <translation>Jahreszins (APR) in Fenstern und Ausdrucken zeigen?</translation>
    </message>
    <message>
        <source>The company needs a name.</source>
        <translation>Die Firma braucht einen Namen.</translation>
    </message>
    <message>
        <source>The EU APRC is shown with 1 to 6 decimals.</source>
        <translation>Der effektive Jahreszins wird mit 1 bis 6 Nachkommastellen gezeigt.</translation>
    </message>
    <message>
        <source>Show the EU APRC on screens and printouts?</source>
        <translation>Effektiven Jahreszins (EU) in Fenstern und Ausdrucken zeigen?</translation>
    </message>
    <message>
        <source>EU APRC &amp;decimals</source>
        <translation>&amp;Nachkommastellen des effektiven Jahreszinses</translation>
    </message>
</context>
<context>
    <name>ozmira::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
</context>
<context>
    <name>ozmira::THelper</name>
    <message>
        <source>Contents and &amp;Index</source>
        <translation>&amp;Inhalt und Index</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>Ü&amp;ber %1...</translation>
    </message>
</context>
<context>
    <name>ozmira::TLoanCalcShowForm</name>
    <message>
        <source>CANADIAN MORTGAGE</source>
        <translation>KANADISCHE HYPOTHEK</translation>
    </message>
    <message>
        <source>US TYPE</source>
        <translation>US-TYP</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Solve For</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Solve for &amp;Loan Amount</source>
        <translation>&amp;Darlehensbetrag berechnen</translation>
    </message>
    <message>
        <source>Turn on/off automatic loan amount calculation</source>
        <translation>Automatische Berechnung des Darlehensbetrags ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Solve for &amp;Interest Rate</source>
        <translation>&amp;Zinssatz berechnen</translation>
    </message>
    <message>
        <source>Turn on/off automatic rate calculation</source>
        <translation>Automatische Berechnung des Zinssatzes ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Solve for &amp;Due in Terms</source>
        <translation>&amp;Anzahl der Raten berechnen</translation>
    </message>
    <message>
        <source>Turn on/off automatic number of pmt calculation</source>
        <translation>Automatische Berechnung der Anzahl der Raten ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Solve for &amp;Periodic Payment</source>
        <translation>&amp;Ratenbetrag berechnen</translation>
    </message>
    <message>
        <source>Turn on/off automatic periodic payment calculation</source>
        <translation>Automatische Berechnung des Ratenbetrags ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Solve for &amp;Nothing</source>
        <translation>&amp;Nichts berechnen</translation>
    </message>
    <message>
        <source>Short &amp;Due Mode</source>
        <translation>&amp;Verkürzte Fälligkeit</translation>
    </message>
    <message>
        <source>Turn on/off the short due mode</source>
        <translation>Verkürzte Fälligkeit ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;View Schedule</source>
        <translation>Tilgungsplan &amp;anzeigen</translation>
    </message>
    <message>
        <source>Show the payment schedule</source>
        <translation>Den Tilgungsplan anzeigen</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Den Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;Print Coupons</source>
        <translation>&amp;Zahlscheine drucken</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Base Parameters</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Amortization &amp;Method</source>
        <translation>Tilgungs&amp;methode</translation>
    </message>
    <message>
        <source>Contract &amp;Date</source>
        <translation>&amp;Vertragsdatum</translation>
    </message>
    <message>
        <source>Paymen&amp;t Frequency</source>
        <translation>&amp;Zahlungsrhythmus</translation>
    </message>
    <message>
        <source>&amp;Compound Period</source>
        <translation>Zins&amp;periode</translation>
    </message>
    <message>
        <source>First D&amp;ue Date</source>
        <translation>Erste &amp;Fälligkeit</translation>
    </message>
    <message>
        <source>Interest &amp;Rate Type</source>
        <translation>Zinsbe&amp;rechnung</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Darlehensbetrag</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>Zins&amp;satz</translation>
    </message>
    <message>
        <source>Due/Amortized i&amp;n terms</source>
        <translation>Fällig/&amp;getilgt in Raten</translation>
    </message>
    <message>
        <source>Periodic Pa&amp;yment</source>
        <translation>Raten&amp;betrag</translation>
    </message>
    <message>
        <source>Intere&amp;st Year</source>
        <translation>Zins&amp;jahr</translation>
    </message>
    <message>
        <source>U.S. Rate</source>
        <translation>US-Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Balloon Payment</source>
        <translation>B&amp;allonrate</translation>
    </message>
    <message>
        <source>Turn on/off the balloon mode</source>
        <translation>Ballonrate ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Change the position of the balloon payment</source>
        <translation>Die Position der Ballonrate ändern</translation>
    </message>
    <message>
        <source>Position in sch&amp;edule</source>
        <translation>Position im Pla&amp;n</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Mortgage &amp;Loan</source>
        <translation>&amp;Hypothekendarlehen</translation>
    </message>
    <message>
        <source>Turn on/off the mortgage mode</source>
        <translation>Hypothekendarlehen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Mort&amp;gage date</source>
        <translation>Hypothe&amp;kendatum</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Vorauszinsen</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Vorab-Kreditkosten</translation>
    </message>
    <message>
        <source>&amp;% from Loan Amount</source>
        <translation>&amp;% vom Darlehensbetrag</translation>
    </message>
    <message>
        <source>Fi&amp;xed Amount</source>
        <translation>Fest&amp;er Betrag</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Vorab-Kreditkosten gesamt</translation>
    </message>
    <message>
        <source>Amt Financed</source>
        <translation>Nettodarlehen</translation>
    </message>
    <message>
        <source>Last Date</source>
        <translation>Letzter Termin</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Tageszinssatz</translation>
    </message>
    <message>
        <source>Pmts Per Year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>UNDEF</source>
        <translation>UNDEF</translation>
    </message>
    <message>
        <source>The loan is set incorrectly. Check the loan parameters.</source>
        <translation>Das Darlehen ist fehlerhaft angelegt. Prüfen Sie die Darlehensparameter.</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>Within %1: %2</source>
        <translation>Innerhalb der Toleranz von %1: %2</translation>
    </message>
    <message>
        <source>Outside %1: %2</source>
        <translation>Außerhalb der Toleranz von %1: %2</translation>
    </message>
    <message>
        <source>Nothing to check</source>
        <translation>Nichts zu prüfen</translation>
    </message>
    <message>
        <source>A disclosed APR is accurate within 1/8 percentage point of the Reg Z APR, or 1/4 point when the transaction is irregular</source>
        <translation>Ein angegebener Jahreszins (APR) gilt als genau, wenn er um höchstens 1/8 Prozentpunkt vom Reg-Z-Jahreszins abweicht, bei einem unregelmäßigen Geschäft um höchstens 1/4 Prozentpunkt</translation>
    </message>
    <message>
        <source>Reg Z APR</source>
        <translation>Reg-Z-Jahreszins</translation>
    </message>
    <message>
        <source>The annual percentage rate of Regulation Z (actuarial method)</source>
        <translation>Der Jahreszins (Annual Percentage Rate) nach Regulation Z (versicherungsmathematische Methode)</translation>
    </message>
    <message>
        <source>Disclosed A&amp;PR</source>
        <translation>Angegebener &amp;Jahreszins</translation>
    </message>
    <message>
        <source>The APR you disclose, checked against the Reg Z APR; empty for none</source>
        <translation>Der von Ihnen angegebene Jahreszins (APR), geprüft gegen den Reg-Z-Jahreszins; leer für keinen</translation>
    </message>
    <message>
        <source>Print Sche&amp;dule</source>
        <translation>Tilgungsplan &amp;drucken</translation>
    </message>
    <message>
        <source>A disclosed finance charge is accurate when it is not more than 5.00 above or below the actual one (amount financed of 1,000.00 or less), 10.00 above 1,000.00</source>
        <translation>Angegebene Finanzierungskosten gelten als korrekt, wenn sie um nicht mehr als 5,00 (finanzierter Betrag bis 1.000,00) bzw. 10,00 (darüber) zu hoch oder zu niedrig angegeben sind</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Finanzierungskosten</translation>
    </message>
    <message>
        <source>Total of payments less amount financed: the cost of the credit in money</source>
        <translation>Summe der Zahlungen abzüglich des finanzierten Betrags: die Kosten des Kredits in Geld</translation>
    </message>
    <message>
        <source>Disclosed Finance Charge</source>
        <translation>Angegebene Finanzierungskosten</translation>
    </message>
    <message>
        <source>The finance charge you disclose, checked against the schedule&apos;s; empty for none</source>
        <translation>Die Finanzierungskosten, die Sie angeben, geprüft gegen die des Tilgungsplans; leer für keine</translation>
    </message>
    <message>
        <source>EU APRC</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>The annual percentage rate of charge of the European consumer-credit rules: an effective yearly rate</source>
        <translation>Der effektive Jahreszins nach den europäischen Verbraucherkreditregeln: ein effektiver Jahressatz</translation>
    </message>
</context>
<context>
    <name>ozmira::TMainProForm</name>
    <message>
        <source>Print the payment coupouns</source>
        <translation>Die Zahlscheine drucken</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Zahlscheine</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Save Co&amp;upons as PDF...</source>
        <translation>Zahlscheine als PDF s&amp;peichern...</translation>
    </message>
    <message>
        <source>Save the payment coupons as a PDF file</source>
        <translation>Die Zahlscheine als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>The end of the fiscal year stored in the options is out of range (month 1 to 12, day 1 to 31). Month %1, day %2 is used instead; Options &gt; General Options sets it.</source>
        <translation>Das in den Optionen gespeicherte Ende des Geschäftsjahres liegt außerhalb des gültigen Bereichs (Monat 1 bis 12, Tag 1 bis 31). Stattdessen gilt Monat %1, Tag %2; unter Optionen &gt; Allgemeine Optionen lässt es sich einstellen.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Print Disc&amp;losure</source>
        <translation>Off&amp;enlegung drucken</translation>
    </message>
    <message>
        <source>Print the Truth in Lending disclosure</source>
        <translation>Die Truth-in-Lending-Offenlegung drucken</translation>
    </message>
    <message>
        <source>Save Disclosure as PD&amp;F...</source>
        <translation>Offen&amp;legung als PDF speichern...</translation>
    </message>
    <message>
        <source>Save the Truth in Lending disclosure as a PDF file</source>
        <translation>Die Truth-in-Lending-Offenlegung als PDF-Datei speichern</translation>
    </message>
</context>
<context>
    <name>ozmira::TMainSingleForm</name>
    <message>
        <source>You are starting the %1 for the first time. Do you want to set the application options?</source>
        <translation>Sie starten %1 zum ersten Mal. Möchten Sie jetzt die Programmoptionen festlegen?</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New loan</source>
        <translation>Neues Darlehen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation>Ein vorhandenes Darlehen öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current loan to a file </source>
        <translation>Das aktuelle Darlehen in einer Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Customer...</source>
        <translation>&amp;Kunde...</translation>
    </message>
    <message>
        <source>Edit customer&apos;s name and address</source>
        <translation>Name und Anschrift des Kunden bearbeiten</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>In eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Allgemeine &amp;Optionen</translation>
    </message>
    <message>
        <source>Save Sc&amp;hedule as PDF...</source>
        <translation>Tilgungsplan als PDF speic&amp;hern...</translation>
    </message>
    <message>
        <source>Save the payment schedule as a PDF file</source>
        <translation>Den Tilgungsplan als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Borro&amp;wer&apos;s Name:</source>
        <translation>Name des &amp;Darlehensnehmers:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>The recovery copy of your unsaved changes could not be written:
%1</source>
        <translation>Die Wiederherstellungskopie Ihrer nicht gespeicherten Änderungen konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Expor&amp;t Schedule...</source>
        <translation>&amp;Tilgungsplan exportieren...</translation>
    </message>
    <message>
        <source>Export the payment schedule to a spreadsheet (Excel workbook or CSV)</source>
        <translation>Den Tilgungsplan für eine Tabellenkalkulation exportieren (Excel-Arbeitsmappe oder CSV)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Tilgungsplan exportieren</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurück zum Gespeicherten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ozmira::TPmtScheduleForm</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>ozmira::PmtScheduleModel</name>
    <message>
        <source>Row #</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Zahlungs- datum</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Rest- schuld</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Raten- betrag</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Tilgungs- anteil</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zins- anteil</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Fällige Zinsen</translation>
    </message>
    <message>
        <source># UNDEF #</source>
        <translation># UNDEF #</translation>
    </message>
</context>
<context>
    <name>ozmira::RecoveryForm</name>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>%1 ended before the changes of these loans were saved; they were kept in recovery copies. Restore a copy to go on working with it, save it under a name of its own, or discard it. What you leave here is offered again at the next start.</source>
        <translation>%1 wurde beendet, bevor die Änderungen dieser Darlehen gespeichert waren; sie wurden in Wiederherstellungskopien aufbewahrt. Stellen Sie eine Kopie wieder her, um mit ihr weiterzuarbeiten, speichern Sie sie unter einem eigenen Namen oder verwerfen Sie sie. Was Sie hier lassen, wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Darlehensnehmer</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Originaldatei</translation>
    </message>
    <message>
        <source>Copy made</source>
        <translation>Kopie erstellt</translation>
    </message>
    <message>
        <source>Original since the copy</source>
        <translation>Original seit der Kopie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>These recovery files could not be read. They were set aside under these names, and nothing was deleted:</source>
        <translation>Diese Wiederherstellungsdateien konnten nicht gelesen werden. Sie wurden unter diesen Namen beiseitegelegt, gelöscht wurde nichts:</translation>
    </message>
    <message>
        <source>No longer there</source>
        <translation>Nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 changed after this copy was made. Restore the copy all the same? Saving it replaces what the file holds now.</source>
        <translation>%1 wurde geändert, nachdem diese Kopie erstellt wurde. Die Kopie trotzdem wiederherstellen? Beim Speichern wird der jetzige Inhalt der Datei ersetzt.</translation>
    </message>
    <message>
        <source>Discard the recovery copy of %1? The changes it holds are lost.</source>
        <translation>Die Wiederherstellungskopie von %1 verwerfen? Die Änderungen darin gehen verloren.</translation>
    </message>
</context>
<context>
    <name>ozmira::TUpdateFoundForm</name>
    <message>
        <source>New Update</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>New update</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>%1 has found a new update on the application.</source>
        <translation>%1 hat eine neue Version des Programms gefunden.</translation>
    </message>
    <message>
        <source>New update of the application has been released.</source>
        <translation>Eine neue Version des Programms ist erschienen.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3.%4</source>
        <translation>Version %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Click the OK button to learn more about the new update.</source>
        <translation>Klicken Sie auf OK, um mehr über die neue Version zu erfahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ozmira::WhatsNew</name>
    <message>
        <source>What&apos;s New in Version %1</source>
        <extracomment>A keyword of the manual: it stays as the manual spells it.</extracomment>
        <translation>What&apos;s New in Version %1</translation>
    </message>
</context>
</TS>
