<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AccessibleTreeView</name>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Opens or closes the row</source>
        <translation>Öffnet oder schließt die Zeile</translation>
    </message>
    <message>
        <source>Selects the row or clears it</source>
        <translation>Wählt die Zeile aus oder hebt die Auswahl auf</translation>
    </message>
    <message>
        <source>Shows the rows inside this row</source>
        <translation>Zeigt die Zeilen in dieser Zeile</translation>
    </message>
    <message>
        <source>Hides the rows inside this row</source>
        <translation>Blendet die Zeilen in dieser Zeile aus</translation>
    </message>
    <message>
        <source>Makes this the current row</source>
        <translation>Macht diese Zeile zur aktuellen Zeile</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>Change during the Loan</source>
        <translation>Änderung während der Laufzeit</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Art der Änderung</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Date of the change</source>
        <translation>Datum der Änderung</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Neuer Jahreszins in Prozent</translation>
    </message>
    <message>
        <source>New &amp;rate (%):</source>
        <translation>Neuer &amp;Zinssatz (%):</translation>
    </message>
    <message>
        <source>&amp;From (month):</source>
        <translation>Ab &amp;Monat:</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Der Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Diese Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>That is not a number.</source>
        <translation>Das ist keine Zahl.</translation>
    </message>
    <message>
        <source>The loan already has “%1”: edit that one instead.</source>
        <translation>Das Darlehen hat bereits „%1“: Bearbeiten Sie stattdessen diese Änderung.</translation>
    </message>
    <message>
        <source>The amount must be more than 0 and the rate above -1200%.</source>
        <translation>Der Betrag muss größer als 0 und der Zinssatz größer als -1200&#xa0;% sein.</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 öffnet einen Kalender.</translation>
    </message>
</context>
<context>
    <name>ChangesList</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Betrag oder Zinssatz</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>Gilt</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Changes during the loan, by date. Insert adds a change, Enter edits it, Delete removes it</source>
        <translation>Änderungen während der Laufzeit, nach Datum. Einfg fügt eine Änderung hinzu, Eingabe bearbeitet sie, Entf entfernt sie</translation>
    </message>
    <message>
        <source>&amp;Add Change...</source>
        <translation>Änderung hinzu&amp;fügen...</translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation>Bearbe&amp;iten...</translation>
    </message>
    <message>
        <source>Adds a change during the loan</source>
        <translation>Fügt eine Änderung während der Laufzeit hinzu</translation>
    </message>
    <message>
        <source>Edits the chosen change</source>
        <translation>Bearbeitet die gewählte Änderung</translation>
    </message>
    <message>
        <source>Removes the chosen change</source>
        <translation>Entfernt die gewählte Änderung</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment after a lump sum</source>
        <translation>Rate nach Sonder&amp;tilgung reduzieren</translation>
    </message>
    <message>
        <source>Lower the payment after a lump sum</source>
        <translation>Rate nach Sondertilgung reduzieren</translation>
    </message>
    <message>
        <source>Without it the payment stays and the loan ends sooner</source>
        <translation>Ohne diese Option bleibt die Rate gleich und das Darlehen ist früher getilgt</translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation>Rate bei Zins&amp;änderung beibehalten</translation>
    </message>
    <message>
        <source>Keep the payment at a rate change</source>
        <translation>Rate bei Zinsänderung beibehalten</translation>
    </message>
    <message>
        <source>Without it the payment is recomputed for the rest of the term at the new rate</source>
        <translation>Ohne diese Option wird die Rate für die restliche Laufzeit mit dem neuen Zinssatz neu berechnet</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>%1 falls from %2 to nothing by %3</source>
        <translation>%1 sinkt von %2 bis %3 auf null</translation>
    </message>
    <message>
        <source>The balance of each loan over time: </source>
        <translation>Die Restschuld jedes Darlehens im Zeitverlauf: </translation>
    </message>
    <message>
        <source>Chart of the balances</source>
        <translation>Diagramm der Restschulden</translation>
    </message>
</context>
<context>
    <name>DateTextRules</name>
    <message>
        <source>Type the date as %1 or %2.</source>
        <translation>Geben Sie das Datum als %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. %2</source>
        <translation>„%1“ ist kein Datum. %2</translation>
    </message>
    <message>
        <source>The date is empty. %1</source>
        <translation>Das Datum ist leer. %1</translation>
    </message>
    <message>
        <source>Type the year with four digits. %1</source>
        <translation>Geben Sie das Jahr vierstellig ein. %1</translation>
    </message>
    <message>
        <source>There is no month %1: a month is 1 to 12.</source>
        <translation>Es gibt keinen Monat %1: Ein Monat ist 1 bis 12.</translation>
    </message>
    <message>
        <source>The year must lie between %1 and %2.</source>
        <translation>Das Jahr muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days: there is no day %4.</source>
        <translation>%1 %2 hat %3 Tage: Es gibt keinen Tag %4.</translation>
    </message>
    <message>
        <source>%1 is too late here: the latest date is %2.</source>
        <translation>%1 ist hier zu spät: Das späteste Datum ist %2.</translation>
    </message>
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
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Ratemesh 32 Help</source>
        <translation>Ratemesh 32 – Hilfe</translation>
    </message>
    <message>
        <source>Type the first letters of a word</source>
        <translation>Geben Sie die ersten Buchstaben eines Wortes ein</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Hilfe-Werkzeuge</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Loans (*%1);;All files (*)</source>
        <translation>Darlehen (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>cannot be saved: %1</source>
        <translation>kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The loan could not be saved: “%1” %2.</source>
        <translation>Das Darlehen konnte nicht gespeichert werden: „%1“ %2.</translation>
    </message>
    <message>
        <source>The loan “%1” %2. Open it with that version.</source>
        <translation>Das Darlehen „%1“ %2. Öffnen Sie es mit dieser Version.</translation>
    </message>
    <message>
        <source>The loan could not be opened: “%1” %2.</source>
        <translation>Das Darlehen konnte nicht geöffnet werden: „%1“ %2.</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Darlehen speichern</translation>
    </message>
    <message>
        <source>No recent loans</source>
        <translation>Keine zuletzt geöffneten Darlehen</translation>
    </message>
</context>
<context>
    <name>PaymentPlansPanel</name>
    <message>
        <source>Payment plan and terms</source>
        <translation>Zahlweise und Konditionen</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>How often the loan is paid; the accelerated plans pay a share of the monthly payment</source>
        <translation>Wie oft das Darlehen bezahlt wird; die beschleunigten Pläne zahlen einen Anteil der Monatsrate</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>How the interest compounds</source>
        <translation>Wie oft die Zinsen verrechnet werden</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Auszahlungsdatum</translation>
    </message>
    <message>
        <source>The day the money is paid out, before the first payment; by default one period before it. </source>
        <translation>Der Tag, an dem das Geld ausgezahlt wird, vor der ersten Rate; ohne Angabe eine Periode davor. </translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 öffnet einen Kalender.</translation>
    </message>
    <message>
        <source>Pa&amp;y:</source>
        <translation>Zahl&amp;weise:</translation>
    </message>
    <message>
        <source>Interest co&amp;mpounded:</source>
        <translation>&amp;Verrechnung:</translation>
    </message>
    <message>
        <source>Loan &amp;date:</source>
        <translation>Auszahlun&amp;g:</translation>
    </message>
    <message>
        <source>The same loan under each plan; Enter or a double-click on a row makes it the schedule&apos;s plan</source>
        <translation>Dasselbe Darlehen in jeder Zahlweise; Eingabe oder ein Doppelklick auf eine Zeile macht sie zur Zahlweise des Tilgungsplans</translation>
    </message>
</context>
<context>
    <name>PayoffByPanel</name>
    <message>
        <source>Pay off &amp;by:</source>
        <translation>Abgezahlt &amp;bis:</translation>
    </message>
    <message>
        <source>Pay off by date</source>
        <translation>Abgezahlt bis zum Datum</translation>
    </message>
    <message>
        <source>The extra each payment needs to pay the loan off by this date shows beside it</source>
        <translation>Daneben steht die Zusatztilgung je Rate, mit der das Darlehen bis zu diesem Datum getilgt ist</translation>
    </message>
    <message>
        <source>Extra needed to pay off by the date</source>
        <translation>Nötige Zusatztilgung bis zum Datum</translation>
    </message>
    <message>
        <source>&amp;Use as Extra</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Makes the extra needed the schedule&apos;s extra each payment</source>
        <translation>Übernimmt die nötige Zusatztilgung als Zusatztilgung je Rate des Tilgungsplans</translation>
    </message>
    <message>
        <source>No extra pays it off by then; the earliest is %1.</source>
        <translation>Bis dahin nicht erreichbar; frühestens am %1.</translation>
    </message>
    <message>
        <source>Paid off by then without an extra (on %1).</source>
        <translation>Ohne Zusatztilgung getilgt (am %1).</translation>
    </message>
    <message>
        <source>Extra needed: %1 each payment (paid off on %2).</source>
        <translation>Nötige Zusatztilgung: %1 je Rate (getilgt am %2).</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 öffnet einen Kalender.</translation>
    </message>
</context>
<context>
    <name>PdfFileOfCommand</name>
    <message>
        <source>The chart was saved as &quot;%1&quot;.</source>
        <translation>Die Tabelle wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The schedule was saved as &quot;%1&quot;.</source>
        <translation>Der Tilgungsplan wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The %1 was saved as &quot;%2&quot;.</source>
        <translation>%1 wurde als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>The comparison was saved as &quot;%1&quot;.</source>
        <translation>Der Vergleich wurde als „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the schedule</source>
        <translation>Diagramm des Tilgungsplans</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Date of the year&apos;s last payment</source>
        <translation>Datum der letzten Rate des Jahres</translation>
    </message>
    <message>
        <source>Year %1, sums of its payments and the balance at its end</source>
        <translation>Jahr %1, Summen seiner Raten und die Restschuld am Jahresende</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Rate %1: %2</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Rate %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation>Mit freundlicher Empfehlung von Millbranch Software</translation>
    </message>
    <message>
        <source>PO Box 214, Millbranch, VT 05999</source>
        <translation>PO Box 214, Millbranch, VT 05999</translation>
    </message>
    <message>
        <source>Millbranch Software writes small, dependable calculators for people who</source>
        <translation>Millbranch Software schreibt kleine, verlässliche Rechner für alle,</translation>
    </message>
    <message>
        <source>borrow and lend: home buyers, lenders and the agents between them. We</source>
        <translation>die Geld leihen und verleihen: Käufer, Kreditgeber und Vermittler.</translation>
    </message>
    <message>
        <source>also build custom calculators for banks, credit unions and web sites.</source>
        <translation>Wir bauen auch eigene Rechner für Banken, Kassen und Websites.</translation>
    </message>
    <message>
        <source>For news and updates, please visit</source>
        <translation>Neuigkeiten und Updates unter</translation>
    </message>
    <message>
        <source>any time.</source>
        <translation>– jederzeit.</translation>
    </message>
    <message>
        <source>There you can download our other free calculators for savings, car</source>
        <translation>Dort gibt es auch unsere anderen kostenlosen Rechner für Sparen,</translation>
    </message>
    <message>
        <source>loans and retirement. Lenders and realtors show our calculators on</source>
        <translation>Autokredite und Ruhestand. Banken und Makler zeigen unsere Rechner</translation>
    </message>
    <message>
        <source>their own web pages to help their clients compare offers.</source>
        <translation>auf ihren Websites, damit ihre Kunden Angebote vergleichen können.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Millbranch Software. Free under the MIT licence.</source>
        <translation>Copyright © 2026 Millbranch Software. Frei unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Writes an e-mail to this address</source>
        <translation>Schreibt eine E-Mail an diese Adresse</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>Öffnet die Website</translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation>Über Millbranch Software</translation>
    </message>
    <message>
        <source>Millbranch Software banner</source>
        <translation>Banner von Millbranch Software</translation>
    </message>
    <message>
        <source>Millbranch Software</source>
        <translation>Millbranch Software</translation>
    </message>
    <message>
        <source>Ratemesh 32</source>
        <translation>Ratemesh 32</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>TFnpNumericEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>TQRCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Darlehen vergleichen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Payment Chart</source>
        <translation>Zahlungstabelle</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation>Mit freundlicher Empfehlung von Millbranch Software</translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation>Über Millbranch Software</translation>
    </message>
    <message>
        <source>Millbranch Software writes financial calculators, spreadsheets and small business programs for banks,</source>
        <translation>Millbranch Software schreibt Finanzrechner, Tabellen und kleine Geschäftsprogramme für Banken,</translation>
    </message>
    <message>
        <source>credit unions, realtors and lenders, who give them to their customers to plan and compare loans.</source>
        <translation>Kreditinstitute, Makler und Kreditgeber, die sie ihren Kunden zum Planen und Vergleichen geben.</translation>
    </message>
    <message>
        <source>To see more of our work, visit us at</source>
        <translation>Mehr von uns finden Sie unter</translation>
    </message>
    <message>
        <source>and download our other free calculators.</source>
        <translation>– samt unseren kostenlosen Rechnern.</translation>
    </message>
    <message>
        <source>Our clients put these calculators on their own web sites and in their offices, so that the people they</source>
        <translation>Unsere Kunden stellen diese Rechner auf ihre Websites und in ihre Büros, damit die Menschen, die sie</translation>
    </message>
    <message>
        <source>serve can weigh a loan before they sign for it.</source>
        <translation>beraten, ein Darlehen abwägen können, bevor sie unterschreiben.</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Ratemesh 32 are approximate and provided solely for your interactive</source>
        <translation>HINWEIS:  Die Berechnungen von Ratemesh 32 sind Näherungswerte und dienen allein Ihrer persönlichen</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>Information.  Obwohl diese Berechnungen mit Sorgfalt erstellt wurden, gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend,</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>für die Richtigkeit oder Anwendbarkeit dieser Angaben auf Ihre persönliche finanzielle Frage.  Bitte sprechen Sie vor jeder</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>Kreditentscheidung mit Ihrem eigenen Finanzberater.</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <comment>term of the loan</comment>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQRPrinter</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>Changes: </source>
        <translation>Änderungen: </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>Chooses this item</source>
        <translation>Wählt diesen Eintrag</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Darlehen vergleichen</translation>
    </message>
    <message>
        <source>Loans side by side</source>
        <translation>Darlehen im Vergleich</translation>
    </message>
    <message>
        <source>Each loan&apos;s figures, and after each loan but the first its difference to the first</source>
        <translation>Die Zahlen jedes Darlehens und nach jedem außer dem ersten der Unterschied zum ersten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the table for a spreadsheet or a document</source>
        <translation>Kopiert die Tabelle für eine Tabellenkalkulation oder ein Dokument</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>&amp;Druckvorschau...</translation>
    </message>
    <message>
        <source>Shows the printed comparison and its chart (Ctrl+P)</source>
        <translation>Zeigt den gedruckten Vergleich und sein Diagramm (Strg+P)</translation>
    </message>
    <message>
        <source>Compared Loans</source>
        <translation>Darlehensvergleich</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Monthly payments for loan amounts and interest rates</source>
        <translation>Monatsraten für Darlehensbeträge und Zinssätze</translation>
    </message>
    <message>
        <source>Loan amounts for monthly payments and interest rates</source>
        <translation>Darlehensbeträge für Monatsraten und Zinssätze</translation>
    </message>
    <message>
        <source>Interest rates for loan amounts and monthly payments</source>
        <translation>Zinssätze für Darlehensbeträge und Monatsraten</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Loan inputs</source>
        <translation>Darlehensangaben</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Opens the about box</source>
        <translation>Öffnet das Info-Fenster</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Term of the loan in years, 1 to 999</source>
        <translation>Laufzeit des Darlehens in Jahren, 1 bis 999</translation>
    </message>
    <message>
        <source>Annual interest rate in percent</source>
        <translation>Jahreszins in Prozent</translation>
    </message>
    <message>
        <source>What the loan grid computes</source>
        <translation>Was die Darlehenstabelle berechnet</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Schrittweite der Beträge:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s loan amounts</source>
        <translation>Abstand zwischen den Darlehensbeträgen der Tabelle</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schrittweite der Zinssätze:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s interest rates</source>
        <translation>Abstand zwischen den Zinssätzen der Tabelle</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Schrittweite der Raten:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s payments</source>
        <translation>Abstand zwischen den Raten der Tabelle</translation>
    </message>
    <message>
        <source>Loan grid</source>
        <translation>Darlehenstabelle</translation>
    </message>
    <message>
        <source>Your loan, from the values you entered</source>
        <translation>Ihr Darlehen, aus den eingegebenen Werten</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Haftungsausschluss</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Die Anzahl der Jahre muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>The number of years must be greater than 0.</source>
        <translation>Die Anzahl der Jahre muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Millbranch Software</source>
        <translation>Millbranch Software</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or applicability of this information to your particular financial situation.</source>
        <translation>Diese Berechnungen wurden sorgfältig erstellt, doch OHNE GEWÄHR, ausdrücklich oder stillschweigend, für ihre Richtigkeit oder Eignung für Ihre finanzielle Lage.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decisions based upon this information</source>
        <translation>Bitte sprechen Sie mit Ihrem Finanzberater, bevor Sie auf dieser Grundlage finanzielle Entscheidungen treffen</translation>
    </message>
    <message>
        <source>  I Agree</source>
        <translation>  Zustimmen</translation>
    </message>
    <message>
        <source>Click To Continue</source>
        <translation>Zum Fortfahren klicken</translation>
    </message>
    <message>
        <source>    Welcome to Millbranch Software&apos;s Ratemesh 32!</source>
        <translation>    Willkommen bei Ratemesh 32 von Millbranch Software!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Loan &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation>Darlehen ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Loans</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Millbranch on the Web</source>
        <translation>&amp;Millbranch im Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>Contact Millbranch by &amp;Email</source>
        <translation>Millbranch per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>In der Hilfe &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>The PDF could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Das PDF konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - </source>
        <translation>Druckvorschau - </translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Zeigt die vorige Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Zeigt die nächste Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Ganze Seite</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Passt die ganze Seite ins Fenster ein</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100&#xa0;%</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> &amp;Seitenbreite</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Passt die Seitenbreite ins Fenster ein</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Druckt das Dokument</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> S&amp;chließen</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Druckvorschau beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The document as it will be printed</source>
        <translation>Das Dokument, wie es gedruckt wird</translation>
    </message>
    <message>
        <source>%1, as it will be printed</source>
        <translation>%1, wie es gedruckt wird</translation>
    </message>
</context>
<context>
    <name>TfrmRefinance</name>
    <message>
        <source>Refinance - </source>
        <translation>Umschuldung - </translation>
    </message>
    <message>
        <source>New terms</source>
        <translation>Neue Konditionen</translation>
    </message>
    <message>
        <source>Day of refinancing</source>
        <translation>Tag der Umschuldung</translation>
    </message>
    <message>
        <source>The payments of the loan up to this day are made; the new loan lends what is owed then. </source>
        <translation>Die Raten bis zu diesem Tag werden gezahlt; das neue Darlehen leiht die dann offene Restschuld. </translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 öffnet einen Kalender.</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Neuer Jahreszins in Prozent</translation>
    </message>
    <message>
        <source>The rate of the new loan</source>
        <translation>Der Zinssatz des neuen Darlehens</translation>
    </message>
    <message>
        <source>New term in years</source>
        <translation>Neue Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>The new loan&apos;s term, 1 to 999 years</source>
        <translation>Die Laufzeit des neuen Darlehens, 1 bis 999 Jahre</translation>
    </message>
    <message>
        <source>Fees of refinancing</source>
        <translation>Gebühren der Umschuldung</translation>
    </message>
    <message>
        <source>Paid when the loan is refinanced, not borrowed</source>
        <translation>Bei der Umschuldung bezahlt, nicht geliehen</translation>
    </message>
    <message>
        <source>Refinance &amp;on:</source>
        <translation>Umschulden &amp;am:</translation>
    </message>
    <message>
        <source>New &amp;rate (%):</source>
        <translation>Neuer &amp;Zinssatz (%):</translation>
    </message>
    <message>
        <source>New &amp;term (years):</source>
        <translation>Neue &amp;Laufzeit (Jahre):</translation>
    </message>
    <message>
        <source>&amp;Fees:</source>
        <translation>&amp;Gebühren:</translation>
    </message>
    <message>
        <source>Refinancing</source>
        <translation>Umschuldung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the terms and the figures for a spreadsheet or a document (Ctrl+Shift+C)</source>
        <translation>Kopiert die Konditionen und die Zahlen für eine Tabellenkalkulation oder ein Dokument (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on refinancing (F1)</source>
        <translation>Hilfe zur Umschuldung (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation>Schließt dieses Fenster (Esc)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>Refinance on</source>
        <translation>Umschulden am</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neuer Zinssatz</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Neue Laufzeit</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation>Darlehen ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Opens a saved loan in a window of its own</source>
        <translation>Öffnet ein gespeichertes Darlehen in einem eigenen Fenster</translation>
    </message>
    <message>
        <source>&amp;Recent Loans</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>Saves the loan in its file</source>
        <translation>Speichert das Darlehen in seiner Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Saves the loan in a file you choose</source>
        <translation>Speichert das Darlehen in einer Datei Ihrer Wahl</translation>
    </message>
    <message>
        <source>Co&amp;mpare...</source>
        <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
        <source>Puts this loan and the other open loans side by side</source>
        <translation>Stellt dieses Darlehen und die anderen offenen Darlehen nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Darlehen %1</translation>
    </message>
    <message>
        <source>Open another loan to compare this one with: a cell of the grid, or a saved loan with Open Loan.</source>
        <translation>Öffnen Sie ein weiteres Darlehen zum Vergleich: eine Zelle der Tabelle oder ein gespeichertes Darlehen mit „Darlehen öffnen“.</translation>
    </message>
    <message>
        <source>Save this loan before closing its window?</source>
        <translation>Dieses Darlehen vor dem Schließen des Fensters speichern?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing its window?</source>
        <translation>Änderungen an „%1“ vor dem Schließen des Fensters speichern?</translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation>Tilgungsplan als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>The schedule could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Der Tilgungsplan konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Chan&amp;ges during the loan:</source>
        <translation>Ä&amp;nderungen während der Laufzeit:</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 öffnet einen Kalender.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>One row per year with its sums; open a year to see its months</source>
        <translation>Eine Zeile je Jahr mit seinen Summen; öffnen Sie ein Jahr, um seine Monate zu sehen</translation>
    </message>
    <message>
        <source>Figures of the year shown in the chart</source>
        <translation>Zahlen des im Diagramm gezeigten Jahres</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Aufklappen</translation>
    </message>
    <message>
        <source>Opens every year to its months</source>
        <translation>Öffnet jedes Jahr bis zu seinen Monaten</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Z&amp;uklappen</translation>
    </message>
    <message>
        <source>Shows the years only</source>
        <translation>Zeigt nur die Jahre</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>&amp;Druckvorschau...</translation>
    </message>
    <message>
        <source>Shows the printed schedule and its chart (Ctrl+P)</source>
        <translation>Zeigt den gedruckten Tilgungsplan und sein Diagramm (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Saves every month in a file for spreadsheets (Ctrl+S)</source>
        <translation>Speichert jeden Monat in einer Datei für Tabellenkalkulationen (Strg+S)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies every month to the clipboard (Ctrl+Shift+C, or Ctrl+C in the table)</source>
        <translation>Kopiert jeden Monat in die Zwischenablage (Strg+Umschalt+C, oder Strg+C in der Tabelle)</translation>
    </message>
    <message>
        <source>Payment Pla&amp;ns</source>
        <translation>Zahlungs&amp;pläne</translation>
    </message>
    <message>
        <source>Shows how often the loan is paid, how its interest compounds, the loan date, and the payment plans side by side</source>
        <translation>Zeigt, wie oft das Darlehen bezahlt wird, wie die Zinsen verrechnet werden, das Auszahlungsdatum und die Zahlweisen im Vergleich</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on the schedule (F1)</source>
        <translation>Hilfe zum Tilgungsplan (F1)</translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation>Schließt dieses Fenster (Esc)</translation>
    </message>
    <message>
        <source>Re&amp;finance...</source>
        <translation>Umschul&amp;den...</translation>
    </message>
    <message>
        <source>Shows what refinancing this loan on a day would save</source>
        <translation>Zeigt, was eine Umschuldung dieses Darlehens an einem Tag einsparen würde</translation>
    </message>
    <message>
        <source>Cost of the loan</source>
        <translation>Kosten des Darlehens</translation>
    </message>
    <message>
        <source>Paid to the lender when the loan is paid out; they count in the finance charge and the annual percentage rate</source>
        <translation>Bei der Auszahlung an den Kreditgeber gezahlt; sie zählen zu den Kreditkosten und zum Jahreszins nach US-Recht (APR)</translation>
    </message>
    <message>
        <source>Percent of the loan amount paid when the loan is paid out, from 0 to 100; they count as the fees do</source>
        <translation>Prozent des Darlehensbetrags, bei der Auszahlung gezahlt, von 0 bis 100; sie zählen wie die Gebühren</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Alt letter in the first payment&apos;s caption</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>x</source>
        <comment>Alt letter in the extra payment&apos;s caption</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>r</source>
        <comment>Alt letter in the fees&apos; caption</comment>
        <translation>r</translation>
    </message>
    <message>
        <source>t</source>
        <comment>Alt letter in the points&apos; caption</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its figure</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe), so it was left as it is</source>
        <translation>es ist keine gewöhnliche Datei (ein Gerät oder eine Pipe) und blieb daher unverändert</translation>
    </message>
</context>
</TS>
