<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CalcModes</name>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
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
        <source>Increment Loan Amounts By:</source>
        <translation>Schrittweite der Beträge:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schrittweite der Zinssätze:</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Betrag / Zins</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>PMT:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Jahre:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Zins:</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Schrittweite der Raten:</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Betrag / Rate</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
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
        <source>Lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation>Jährliche Sondertilgung</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Zinsänderung</translation>
    </message>
    <message>
        <source>Payment holiday</source>
        <translation>Ratenpause</translation>
    </message>
    <message>
        <source>Interest only until</source>
        <translation>Nur Zinsen bis</translation>
    </message>
    <message>
        <source>Extra from</source>
        <translation>Zusatztilgung ab</translation>
    </message>
    <message>
        <source>Extra until</source>
        <translation>Zusatztilgung bis</translation>
    </message>
    <message>
        <source>%1 each %2</source>
        <comment>amount each month</comment>
        <translation>%1 jeden %2</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <comment>where a change applies</comment>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>payment %1</source>
        <comment>where a change applies</comment>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>Before the first payment: changes nothing</source>
        <translation>Vor der ersten Rate: ändert nichts</translation>
    </message>
    <message>
        <source>before the first payment: changes nothing</source>
        <translation>vor der ersten Rate: ändert nichts</translation>
    </message>
    <message>
        <source>After the last payment: changes nothing</source>
        <translation>Nach der letzten Rate: ändert nichts</translation>
    </message>
    <message>
        <source>after the last payment: changes nothing</source>
        <translation>nach der letzten Rate: ändert nichts</translation>
    </message>
    <message>
        <source>payment holiday</source>
        <translation>Ratenpause</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Nur Zinsen</translation>
    </message>
    <message>
        <source>interest only</source>
        <translation>nur Zinsen</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neuer Zinssatz</translation>
    </message>
    <message>
        <source>new rate</source>
        <translation>neuer Zinssatz</translation>
    </message>
    <message>
        <source>lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>yearly extra</source>
        <translation>jährliche Sondertilgung</translation>
    </message>
    <message>
        <source>Payment recomputed</source>
        <translation>Rate neu berechnet</translation>
    </message>
    <message>
        <source>payment recomputed</source>
        <translation>Rate neu berechnet</translation>
    </message>
    <message>
        <source>After each lump sum the payment is lowered; the loan ends on its date</source>
        <translation>Nach jeder Sondertilgung sinkt die Rate; das Darlehen endet zum vereinbarten Termin</translation>
    </message>
    <message>
        <source>At a rate change the payment stays; the end date moves</source>
        <translation>Bei einer Zinsänderung bleibt die Rate gleich; das Laufzeitende verschiebt sich</translation>
    </message>
</context>
<context>
    <name>CostText</name>
    <message>
        <source>Annual percentage rate</source>
        <translation>Jahreszins nach US-Recht (APR)</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge (EU)</source>
        <translation>Effektiver Jahreszins (EU)</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Kreditkosten</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Nettodarlehensbetrag</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Summe aller Raten</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no rate</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>no annual rate from -100% a period up to 9,000,000,000% makes these payments repay the amount financed</source>
        <translation>kein Jahreszins von -100 % je Periode bis 9.000.000.000 % lässt diese Raten den Nettodarlehensbetrag tilgen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>a semimonth</source>
        <translation>ein halber Monat</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit period(s)</source>
        <translation>
            <numerusform>%n Grundperiode</numerusform>
            <numerusform>%n Grundperioden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of a unit period</source>
        <translation>%1 einer Grundperiode</translation>
    </message>
    <message>
        <source>%1 and %2 of one</source>
        <comment>unit periods and a fraction</comment>
        <translation>%1 und %2 einer weiteren</translation>
    </message>
</context>
<context>
    <name>LoanChanges</name>
    <message>
        <source>a change&apos;s date is not a valid date</source>
        <translation>das Datum einer Änderung ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>a change&apos;s amount must be above 0</source>
        <translation>der Betrag einer Änderung muss über 0 liegen</translation>
    </message>
    <message>
        <source>a new rate must lie within 9000000000 %</source>
        <translation>ein neuer Zinssatz muss innerhalb von 9000000000 % liegen</translation>
    </message>
    <message>
        <source>interest only until, extra from and extra until can each be given once</source>
        <translation>„Nur Zinsen bis“, „Zusatztilgung ab“ und „Zusatztilgung bis“ können je nur einmal angegeben werden</translation>
    </message>
</context>
<context>
    <name>LoanComparison</name>
    <message>
        <source>the same</source>
        <comment>term</comment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1 länger</translation>
    </message>
    <message>
        <source>%1 shorter</source>
        <translation>%1 kürzer</translation>
    </message>
    <message>
        <source>the same month</source>
        <translation>derselbe Monat</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 später</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>a comparison holds 1 to 4 loans</source>
        <translation>ein Vergleich umfasst 1 bis 4 Darlehen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sollzins</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Zusatztilgung</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen insgesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt insgesamt</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins nach US-Recht (APR)</translation>
    </message>
</context>
<context>
    <name>LoanCost</name>
    <message>
        <source>the advance must be above 0</source>
        <translation>die Auszahlung muss über 0 liegen</translation>
    </message>
    <message>
        <source>the advance date is not a valid date</source>
        <translation>das Auszahlungsdatum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>the payments are not in date order</source>
        <translation>die Zahlungen sind nicht nach Datum geordnet</translation>
    </message>
    <message>
        <source>there is no payment above 0</source>
        <translation>es gibt keine Zahlung über 0</translation>
    </message>
    <message>
        <source>the first date of a group is not a valid date</source>
        <translation>das erste Datum einer Gruppe ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>a payment is below 0</source>
        <translation>eine Zahlung liegt unter 0</translation>
    </message>
    <message>
        <source>a payment date is not a valid date</source>
        <translation>ein Zahlungsdatum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>a payment comes before the advance</source>
        <translation>eine Zahlung liegt vor der Auszahlung</translation>
    </message>
    <message>
        <source>a payment&apos;s day of the month does not fit its date</source>
        <translation>der Monatstag einer Zahlung passt nicht zu ihrem Datum</translation>
    </message>
    <message>
        <source>a group holds one payment or more (a single payment one)</source>
        <translation>eine Gruppe umfasst eine Zahlung oder mehr (eine einzelne Zahlung genau eine)</translation>
    </message>
    <message>
        <source>a payment date lies beyond the year 9999</source>
        <translation>ein Zahlungsdatum liegt nach dem Jahr 9999</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>gives a %1 with a control character or a line break, which a name cannot hold</source>
        <translation>gibt einen %1 mit einem Steuerzeichen oder Zeilenumbruch an, den kein Name enthalten kann</translation>
    </message>
    <message>
        <source>gives %1 as %2: the loan amount must be above 0 and at most %3 cents</source>
        <translation>gibt %1 als %2 an: der Darlehensbetrag muss über 0 und höchstens %3 Cent betragen</translation>
    </message>
    <message>
        <source>gives %1 as %2: the rate must be at most 9000000000 percent</source>
        <translation>gibt %1 als %2 an: der Zinssatz darf höchstens 9000000000 Prozent betragen</translation>
    </message>
    <message>
        <source>gives %1 as %2: the term must be from 1 to 999 years</source>
        <translation>gibt %1 als %2 an: die Laufzeit muss 1 bis 999 Jahre betragen</translation>
    </message>
    <message>
        <source>gives %1 as %2: the payment must be from 0 to %3 cents</source>
        <translation>gibt %1 als %2 an: die Rate muss 0 bis %3 Cent betragen</translation>
    </message>
    <message>
        <source>gives %1 as %2: the extra payment must be from 0 to %3 cents</source>
        <translation>gibt %1 als %2 an: die Zusatztilgung muss 0 bis %3 Cent betragen</translation>
    </message>
    <message>
        <source>gives %1 and %2 as 0: a loan needs a payment above 0</source>
        <translation>gibt %1 und %2 als 0 an: ein Darlehen braucht eine Rate über 0</translation>
    </message>
    <message>
        <source>gives %1 as %2: the fees must be from 0 to %3 cents</source>
        <translation>gibt %1 als %2 an: die Gebühren müssen 0 bis %3 Cent betragen</translation>
    </message>
    <message>
        <source>gives %1 as %2: the points must be from 0 to 100 percent</source>
        <translation>gibt %1 als %2 an: das Disagio muss 0 bis 100 Prozent betragen</translation>
    </message>
    <message>
        <source>gives %1 that cannot apply: %2</source>
        <translation>gibt %1 an, die nicht gelten können: %2</translation>
    </message>
    <message>
        <source>gives a loan that cannot be laid out: %1</source>
        <translation>gibt ein Darlehen an, für das sich kein Tilgungsplan aufstellen lässt: %1</translation>
    </message>
    <message>
        <source>has no %1 (%2), which every loan needs</source>
        <translation>hat kein %1 (%2), das jedes Darlehen braucht</translation>
    </message>
    <message>
        <source>gives %1 as %2, far beyond any %3</source>
        <translation>gibt %1 als %2 an, weit jenseits jeder Angabe in %3</translation>
    </message>
    <message>
        <source>gives %1 as %2, where a whole number (%3) belongs</source>
        <translation>gibt %1 als %2 an, wo eine ganze Zahl (%3) hingehört</translation>
    </message>
    <message>
        <source>gives %1 as %2, where true or false belongs</source>
        <translation>gibt %1 als %2 an, wo true oder false hingehört</translation>
    </message>
    <message>
        <source>gives %1 as %2, where a text (%3) belongs</source>
        <translation>gibt %1 als %2 an, wo ein Text (%3) hingehört</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>eine Zahl mit Nachkommastellen</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>einen Text</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>“%1” %2</source>
        <comment>file name, reason</comment>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <comment>where a damaged file goes wrong</comment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>is damaged at %1: the text is not valid UTF-8</source>
        <translation>ist beschädigt bei %1: der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>nests lists or objects more than %1 deep, which no loan file does</source>
        <translation>schachtelt Listen oder Objekte mehr als %1 Ebenen tief, was keine Darlehensdatei tut</translation>
    </message>
    <message>
        <source>holds the member %1 twice in one object</source>
        <translation>enthält das Element %1 zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>is damaged at %1: the text ends before the loan does</source>
        <translation>ist beschädigt bei %1: der Text endet vor dem Darlehen</translation>
    </message>
    <message>
        <source>is damaged at %1: this is not well-formed JSON text</source>
        <translation>ist beschädigt bei %1: dies ist kein wohlgeformter JSON-Text</translation>
    </message>
    <message>
        <source>holds a number too large to be read</source>
        <translation>enthält eine Zahl, die zu groß zum Lesen ist</translation>
    </message>
    <message>
        <source>is not well-formed JSON text</source>
        <translation>ist kein wohlgeformter JSON-Text</translation>
    </message>
    <message>
        <source>gives %1 as something other than a list</source>
        <translation>gibt %1 als etwas anderes als eine Liste an</translation>
    </message>
    <message>
        <source>gives an entry of %1 that is not an object with a date and a kind</source>
        <translation>gibt einen Eintrag von %1 an, der kein Objekt mit Datum und Art ist</translation>
    </message>
    <message>
        <source>what the change does</source>
        <translation>was die Änderung bewirkt</translation>
    </message>
    <message>
        <source>the kind of change, such as &quot;lump-sum&quot;</source>
        <translation>die Art der Änderung, etwa &quot;lump-sum&quot;</translation>
    </message>
    <message>
        <source>gives a change of kind %1, which is no kind of change this program knows</source>
        <translation>gibt eine Änderung der Art %1 an, die das Programm nicht kennt</translation>
    </message>
    <message>
        <source>the change&apos;s date</source>
        <translation>das Datum der Änderung</translation>
    </message>
    <message>
        <source>a date such as &quot;2030-06-15&quot;</source>
        <translation>ein Datum wie &quot;2030-06-15&quot;</translation>
    </message>
    <message>
        <source>gives a change dated %1, which is not a date of the form YYYY-MM-DD</source>
        <translation>gibt eine Änderung zum %1 an, das kein Datum der Form JJJJ-MM-TT ist</translation>
    </message>
    <message>
        <source>the change&apos;s amount in cents</source>
        <translation>der Betrag der Änderung in Cent</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>the new annual rate in percent</source>
        <translation>der neue Jahreszinssatz in Prozent</translation>
    </message>
    <message>
        <source>the annual rate in percent, such as &quot;6.5&quot;</source>
        <translation>der Jahreszinssatz in Prozent, etwa &quot;6.5&quot;</translation>
    </message>
    <message>
        <source>gives a new rate of %1, which is not a plain decimal number such as &quot;6.5&quot;</source>
        <translation>gibt einen neuen Zinssatz von %1 an, der keine einfache Dezimalzahl wie &quot;6.5&quot; ist</translation>
    </message>
    <message>
        <source>is not a loan file: it holds no loan</source>
        <translation>ist keine Darlehensdatei: sie enthält kein Darlehen</translation>
    </message>
    <message>
        <source>is not a loan file: it does not say %1: %2</source>
        <translation>ist keine Darlehensdatei: sie sagt nicht %1: %2</translation>
    </message>
    <message>
        <source>the file&apos;s version</source>
        <translation>die Version der Datei</translation>
    </message>
    <message>
        <source>the file&apos;s version, such as &quot;1.0&quot;</source>
        <translation>die Version der Datei, etwa &quot;1.0&quot;</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is no version of the loan file</source>
        <translation>gibt %1 als %2 an, was keine Version der Darlehensdatei ist</translation>
    </message>
    <message>
        <source>was written by a newer version of the program (loan file version %1; this version reads %2 to %3.x)</source>
        <translation>wurde von einer neueren Version des Programms geschrieben (Darlehensdatei Version %1; diese Version liest %2 bis %3.x)</translation>
    </message>
    <message>
        <source>the loan&apos;s name</source>
        <translation>der Name des Darlehens</translation>
    </message>
    <message>
        <source>the loan amount in cents</source>
        <translation>der Darlehensbetrag in Cent</translation>
    </message>
    <message>
        <source>amount in cents</source>
        <translation>Betrag in Cent</translation>
    </message>
    <message>
        <source>the annual rate in percent</source>
        <translation>der Jahreszinssatz in Prozent</translation>
    </message>
    <message>
        <source>the annual rate in percent, such as &quot;8.75&quot;</source>
        <translation>der Jahreszinssatz in Prozent, etwa &quot;8.75&quot;</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a plain decimal number such as &quot;8.75&quot;</source>
        <translation>gibt %1 als %2 an, was keine einfache Dezimalzahl wie &quot;8.75&quot; ist</translation>
    </message>
    <message>
        <source>the term in years</source>
        <translation>die Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>the monthly payment in cents</source>
        <translation>die Monatsrate in Cent</translation>
    </message>
    <message>
        <source>the first payment&apos;s date</source>
        <translation>das Datum der ersten Rate</translation>
    </message>
    <message>
        <source>a date such as &quot;2027-01-01&quot;</source>
        <translation>ein Datum wie &quot;2027-01-01&quot;</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a date of the form YYYY-MM-DD</source>
        <translation>gibt %1 als %2 an, was kein Datum der Form JJJJ-MM-TT ist</translation>
    </message>
    <message>
        <source>how often the loan is paid</source>
        <translation>wie oft das Darlehen bedient wird</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not one of %3</source>
        <translation>gibt %1 als %2 an, was keiner der Werte %3 ist</translation>
    </message>
    <message>
        <source>how the interest compounds</source>
        <translation>wie die Zinsen verrechnet werden</translation>
    </message>
    <message>
        <source>a date such as &quot;2026-12-15&quot;</source>
        <translation>ein Datum wie &quot;2026-12-15&quot;</translation>
    </message>
    <message>
        <source>points in percent of the loan, such as &quot;1.5&quot;</source>
        <translation>das Disagio in Prozent des Darlehens, etwa &quot;1.5&quot;</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a plain decimal number such as &quot;1.5&quot;</source>
        <translation>gibt %1 als %2 an, was keine einfache Dezimalzahl wie &quot;1.5&quot; ist</translation>
    </message>
    <message>
        <source>does not fit in memory</source>
        <translation>passt nicht in den Speicher</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>is a folder, not a loan file</source>
        <translation>ist ein Ordner, keine Darlehensdatei</translation>
    </message>
    <message>
        <source>is too large to be a loan file (a loan file is at most %1 KB)</source>
        <translation>ist zu groß für eine Darlehensdatei (eine Darlehensdatei hat höchstens %1 KB)</translation>
    </message>
</context>
<context>
    <name>LoanSchedule</name>
    <message>
        <source>the negative rate takes more than the whole balance in one period</source>
        <translation>der negative Zinssatz nimmt in einer Periode mehr als die ganze Restschuld</translation>
    </message>
    <message>
        <source>a payment holiday on the last payment would move it past %1</source>
        <translation>eine Ratenpause bei der letzten Rate würde diese über den %1 hinaus verschieben</translation>
    </message>
    <message>
        <source>the amount must be above 0</source>
        <translation>der Betrag muss über 0 liegen</translation>
    </message>
    <message>
        <source>the term must be 1 to 999 years</source>
        <translation>die Laufzeit muss 1 bis 999 Jahre betragen</translation>
    </message>
    <message>
        <source>the payment plan is not one the program knows</source>
        <translation>diese Zahlweise kennt das Programm nicht</translation>
    </message>
    <message>
        <source>the compounding is not one the program knows</source>
        <translation>diese Zinsverrechnung kennt das Programm nicht</translation>
    </message>
    <message>
        <source>the rate must be above %1</source>
        <translation>der Zinssatz muss über %1 liegen</translation>
    </message>
    <message>
        <source>a new rate must be above %1</source>
        <translation>ein neuer Zinssatz muss über %1 liegen</translation>
    </message>
    <message>
        <source>the payment and the extra must be 0 or more, together above 0</source>
        <translation>die Rate und die Zusatztilgung müssen 0 oder mehr betragen, zusammen über 0</translation>
    </message>
    <message>
        <source>the fees must be 0 or more, up to 90000000000000</source>
        <translation>die Gebühren müssen 0 oder mehr betragen, höchstens 90000000000000</translation>
    </message>
    <message>
        <source>the points must be 0 to 100 % of the loan</source>
        <translation>das Disagio muss 0 bis 100 % des Darlehens betragen</translation>
    </message>
    <message>
        <source>the first payment date is not a valid date</source>
        <translation>das Datum der ersten Rate ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>the loan date is not a valid date</source>
        <translation>das Auszahlungsdatum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>the loan date must come before the first payment</source>
        <translation>das Auszahlungsdatum muss vor der ersten Rate liegen</translation>
    </message>
    <message numerus="yes">
        <source>the payments of %n year(s) from %1 would run past %2: the first payment can be %3 at the latest</source>
        <translation>
            <numerusform>die Raten von %n Jahr ab %1 reichten über den %2 hinaus: die erste Rate kann spätestens am %3 sein</numerusform>
            <numerusform>die Raten von %n Jahren ab %1 reichten über den %2 hinaus: die erste Rate kann spätestens am %3 sein</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PeriodicRate</name>
    <message>
        <source>interest by the day has no periodic rate</source>
        <translation>taggenaue Zinsen haben keinen Periodenzinssatz</translation>
    </message>
    <message>
        <source>the rate must be above -100 % of a compounding period</source>
        <translation>der Zinssatz muss über -100 % einer Verrechnungsperiode liegen</translation>
    </message>
</context>
<context>
    <name>Refinance</name>
    <message>
        <source>the fees must be 0 or more</source>
        <translation>die Gebühren müssen 0 oder mehr betragen</translation>
    </message>
    <message>
        <source>the day of refinancing is not a valid date</source>
        <translation>der Tag der Umschuldung ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>the loan is paid off by then: there is nothing to refinance</source>
        <translation>das Darlehen ist bis dahin getilgt: es gibt nichts umzuschulden</translation>
    </message>
    <message>
        <source>the new loan: %1</source>
        <translation>das neue Darlehen: %1</translation>
    </message>
</context>
<context>
    <name>RefinanceText</name>
    <message>
        <source>never</source>
        <comment>break-even</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>month %1 (%2)</source>
        <translation>Monat %1 (%2)</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <translation>Rate %1 (%2)</translation>
    </message>
    <message>
        <source>Balance then</source>
        <translation>Restschuld dann</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Gezahlte Raten</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Bisherige Rate</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Neue Rate</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <source>Saving each payment</source>
        <translation>Ersparnis je Rate</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <source>Lifetime saving</source>
        <translation>Ersparnis über die Laufzeit</translation>
    </message>
    <message>
        <source>This loan cannot be refinanced on these terms: %1.</source>
        <translation>Dieses Darlehen lässt sich zu diesen Bedingungen nicht umschulden: %1.</translation>
    </message>
    <message>
        <source>the amounts are too large to hold to the cent</source>
        <translation>die Beträge sind zu groß, um sie auf den Cent genau zu führen</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>years and months</comment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 payment(s)</source>
        <translation>
            <numerusform>%1 Rate</numerusform>
            <numerusform>%1 Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>paid</comment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>zweimal im Monat</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>alle zwei Wochen</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>twice a year</source>
        <comment>paid</comment>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>paid</comment>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>every two weeks, accelerated</source>
        <translation>alle zwei Wochen, beschleunigt</translation>
    </message>
    <message>
        <source>weekly, accelerated</source>
        <translation>wöchentlich, beschleunigt</translation>
    </message>
    <message>
        <source>with each payment</source>
        <translation>mit jeder Rate</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>compounded</comment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>twice a year</source>
        <comment>compounded</comment>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>compounded</comment>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>daily, 365-day year</source>
        <translation>täglich, Jahr zu 365 Tagen</translation>
    </message>
    <message>
        <source>daily, 360-day year</source>
        <translation>täglich, Jahr zu 360 Tagen</translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>%1 at %2 for %3</source>
        <comment>amount, rate, term</comment>
        <translation>%1 zu %2 über %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>heading: loan</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>What changed at the payment: a lump sum, a new rate, a payment holiday</source>
        <translation>Was sich bei der Rate änderte: eine Sondertilgung, ein neuer Zinssatz, eine Ratenpause</translation>
    </message>
    <message>
        <source>No</source>
        <comment>column: the payment&apos;s number</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>The payment&apos;s number, or the year</source>
        <translation>Die Nummer der Rate oder das Jahr</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The payment&apos;s date</source>
        <translation>Das Datum der Rate</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>column</comment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>The regular monthly payment; the last one settles what is left</source>
        <translation>Die regelmäßige Monatsrate; die letzte begleicht den Rest</translation>
    </message>
    <message>
        <source>The regular payment; the last one settles what is left</source>
        <translation>Die regelmäßige Rate; die letzte begleicht den Rest</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>column</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>The interest of the month, on the balance before the payment</source>
        <translation>Die Zinsen des Monats auf die Restschuld vor der Rate</translation>
    </message>
    <message>
        <source>The interest of the period, on the balance before the payment</source>
        <translation>Die Zinsen der Periode auf die Restschuld vor der Rate</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>column</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>What the payment and the extra repay of the loan</source>
        <translation>Was die Rate und die Zusatztilgung vom Darlehen tilgen</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>column</comment>
        <translation>Zusatztilgung</translation>
    </message>
    <message>
        <source>The extra payment</source>
        <translation>Die zusätzliche Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>column</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>What is still owed after the payment</source>
        <translation>Was nach der Rate noch geschuldet wird</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>column</comment>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>The annual rate of the payment&apos;s interest</source>
        <translation>Der Jahreszinssatz der Zinsen dieser Rate</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>line</comment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Year %1</source>
        <comment>line</comment>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Sollzinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <comment>summary</comment>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source> (half the monthly payment of %1)</source>
        <translation> (die Hälfte der Monatsrate von %1)</translation>
    </message>
    <message>
        <source> (a quarter of the monthly payment of %1)</source>
        <translation> (ein Viertel der Monatsrate von %1)</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>summary</comment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Jede Rate</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Zusatztilgung monatlich</translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation>Zusätzliche Tilgung jeden Monat</translation>
    </message>
    <message>
        <source>Extra each payment</source>
        <translation>Zusatztilgung je Rate</translation>
    </message>
    <message>
        <source>Extra with each payment</source>
        <translation>Zusätzliche Tilgung mit jeder Rate</translation>
    </message>
    <message>
        <source>Payments</source>
        <comment>summary</comment>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Last payment date</source>
        <translation>Datum der letzten Rate</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt insgesamt</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen insgesamt</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Eingesparte Raten</translation>
    </message>
    <message>
        <source>Interest added</source>
        <translation>Zusätzliche Zinsen</translation>
    </message>
    <message>
        <source>Interest the extra payment adds</source>
        <translation>Zinsen, die die Zusatztilgung hinzufügt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Eingesparte Zinsen</translation>
    </message>
    <message>
        <source>Fees at the start</source>
        <translation>Gebühren zu Beginn</translation>
    </message>
    <message>
        <source>Fees paid at the start</source>
        <translation>Zu Beginn gezahlte Gebühren</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>summary</comment>
        <translation>Disagio</translation>
    </message>
    <message>
        <source>Points paid at the start</source>
        <translation>Zu Beginn gezahltes Disagio</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge, as the European Union reckons it</source>
        <translation>Effektiver Jahreszins, wie die Europäische Union ihn berechnet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>date: change</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>date: change (effect)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>The first period is %1 longer than a regular one: their interest, %2, is added to the first payment.</source>
        <translation>Die erste Periode ist %1 länger als eine reguläre: die Zinsen dieser Tage, %2, kommen zur ersten Rate hinzu.</translation>
    </message>
    <message>
        <source>The first period is %1 shorter than a regular one: their interest, %2, is taken off the first payment.</source>
        <translation>Die erste Periode ist %1 kürzer als eine reguläre: die Zinsen dieser Tage, %2, werden von der ersten Rate abgezogen.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest: the last payment repays the rest of the loan, %1 on %2.</source>
        <translation>Die Rate deckt die Zinsen nicht: die letzte Rate tilgt die ganze Restschuld, %1 am %2.</translation>
    </message>
    <message>
        <source>The payment only pays the interest and repays nothing of the loan: the last payment repays all of it, %1 on %2.</source>
        <translation>Die Rate zahlt nur die Zinsen und tilgt nichts vom Darlehen: die letzte Rate tilgt alles, %1 am %2.</translation>
    </message>
    <message>
        <source>The last payment, %1 on %2, is more than twice the regular payment.</source>
        <translation>Die letzte Rate, %1 am %2, ist mehr als doppelt so hoch wie die reguläre Rate.</translation>
    </message>
    <message>
        <source>The schedule of this loan cannot be calculated: its amounts grow beyond what can be held to the cent.</source>
        <translation>Der Tilgungsplan dieses Darlehens lässt sich nicht berechnen: seine Beträge wachsen über das hinaus, was sich auf den Cent genau halten lässt.</translation>
    </message>
    <message>
        <source>This loan has no schedule: it needs an amount and a payment above zero and a term of 1 to 999 years.</source>
        <translation>Dieses Darlehen hat keinen Tilgungsplan: es braucht einen Betrag und eine Rate über null und eine Laufzeit von 1 bis 999 Jahren.</translation>
    </message>
    <message>
        <source>The fees or the points are too large to lay the loan out.</source>
        <translation>Die Gebühren oder das Disagio sind zu groß, um den Tilgungsplan aufzustellen.</translation>
    </message>
    <message>
        <source>The extra payment is too large to lay the loan out.</source>
        <translation>Die Zusatztilgung ist zu groß, um den Tilgungsplan aufzustellen.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with these terms: %1.</source>
        <translation>Mit diesen Konditionen lässt sich kein Tilgungsplan aufstellen: %1.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with that change: %1.</source>
        <translation>Mit dieser Änderung lässt sich kein Tilgungsplan aufstellen: %1.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with that extra payment.</source>
        <translation>Mit dieser Zusatztilgung lässt sich kein Tilgungsplan aufstellen.</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>chart</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>legend</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>legend</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>legend</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Rest the pointer on a year to see its figures.</source>
        <translation>Zeigen Sie auf ein Jahr, um seine Zahlen zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>A mark on the balance line shows the payment where a change applies.</source>
        <translation>
            <numerusform>Eine Markierung auf der Restschuldlinie zeigt die Rate, bei der eine Änderung greift.</numerusform>
            <numerusform>Markierungen auf der Restschuldlinie zeigen die %n Raten, bei denen eine Änderung greift.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chart of the balance and of each year&apos;s interest and principal. The balance falls from %1 to %2 over %3, the last payment on %4. In the first year %5 goes to interest and %6 to principal; in the last year %7 to interest and %8 to principal. The most interest paid in one year is %9. The table lists every figure.</source>
        <translation>Diagramm der Restschuld und der Zinsen und Tilgung jedes Jahres. Die Restschuld sinkt in %3 von %1 auf %2, die letzte Rate am %4. Im ersten Jahr gehen %5 in die Zinsen und %6 in die Tilgung; im letzten Jahr %7 in die Zinsen und %8 in die Tilgung. Die höchsten Zinsen eines Jahres betragen %9. Die Tabelle führt jede Zahl auf.</translation>
    </message>
    <message>
        <source>interest %1, principal %2,</source>
        <translation>Zinsen %1, Tilgung %2,</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>Restschuld %1</translation>
    </message>
    <message>
        <source>%1 (to %2):</source>
        <comment>calendar year</comment>
        <translation>%1 (bis %2):</translation>
    </message>
    <message>
        <source>Year %1 (to %2):</source>
        <translation>Jahr %1 (bis %2):</translation>
    </message>
    <message>
        <source>Plan</source>
        <comment>column</comment>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>How often the loan is paid</source>
        <translation>Wie oft das Darlehen bedient wird</translation>
    </message>
    <message>
        <source>Each regular payment of the plan</source>
        <translation>Jede reguläre Rate der Zahlweise</translation>
    </message>
    <message>
        <source>Payments</source>
        <comment>column</comment>
        <translation>Raten</translation>
    </message>
    <message>
        <source>How many payments repay the loan</source>
        <translation>Wie viele Raten das Darlehen tilgen</translation>
    </message>
    <message>
        <source>Payoff</source>
        <comment>column</comment>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>The date of the last payment</source>
        <translation>Das Datum der letzten Rate</translation>
    </message>
    <message>
        <source>All the interest paid under the plan</source>
        <translation>Alle Zinsen dieser Zahlweise</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>column</comment>
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>The interest saved against paying monthly</source>
        <translation>Die gegenüber monatlicher Zahlung eingesparten Zinsen</translation>
    </message>
    <message>
        <source>The accelerated plans pay half the monthly payment every two weeks, or a quarter of it every week. A year has 26 two-week periods, so they pay the equivalent of 13 monthly payments a year instead of 12: the extra payment goes to the principal, and the loan ends years sooner with less interest.</source>
        <translation>Die beschleunigten Zahlweisen zahlen alle zwei Wochen die Hälfte der Monatsrate oder jede Woche ein Viertel davon. Ein Jahr hat 26 Zweiwochenzeiträume, also zahlen sie jährlich den Gegenwert von 13 Monatsraten statt 12: die zusätzliche Zahlung fließt in die Tilgung, und das Darlehen endet Jahre früher mit weniger Zinsen.</translation>
    </message>
    <message>
        <source>Payment plans side by side</source>
        <translation>Zahlweisen im Vergleich</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>caption: value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>heading: loan</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--payments &apos;%1&apos;: %2</source>
        <translation>--payments &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>not of the form COUNT:AMOUNT:FREQUENCY:FIRST-DATE</source>
        <translation>nicht von der Form ANZAHL:BETRAG:FREQUENZ:ERSTES-DATUM</translation>
    </message>
    <message>
        <source>the count &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>die Anzahl &apos;%1&apos; ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>the amount &apos;%1&apos; is not a plain decimal amount above 0</source>
        <translation>der Betrag &apos;%1&apos; ist kein einfacher Dezimalbetrag über 0</translation>
    </message>
    <message>
        <source>the frequency &apos;%1&apos; is not one of %2</source>
        <translation>die Frequenz &apos;%1&apos; ist keine von %2</translation>
    </message>
    <message>
        <source>a single payment has the count 1</source>
        <translation>eine einzelne Zahlung hat die Anzahl 1</translation>
    </message>
    <message>
        <source>the date &apos;%1&apos; is not of the form YYYY-MM-DD</source>
        <translation>das Datum &apos;%1&apos; ist nicht von der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount above 0</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher Dezimalbetrag über 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>%1: &apos;%2&apos; ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--apr needs at least one --payments group</source>
        <translation>--apr braucht mindestens eine Gruppe --payments</translation>
    </message>
    <message>
        <source>--payments &apos;%1&apos;: the first payment comes before the advance on %2</source>
        <translation>--payments &apos;%1&apos;: die erste Zahlung liegt vor der Auszahlung am %2</translation>
    </message>
    <message>
        <source>--payments &apos;%1&apos;: the group begins on %2, not after the group before it, which ends on %3</source>
        <translation>--payments &apos;%1&apos;: die Gruppe beginnt am %2, nicht nach der Gruppe davor, die am %3 endet</translation>
    </message>
    <message>
        <source>Unit period</source>
        <translation>Grundperiode</translation>
    </message>
    <message>
        <source>%1, %2 a year</source>
        <comment>unit period, units a year</comment>
        <translation>%1, %2 im Jahr</translation>
    </message>
    <message>
        <source>First payment</source>
        <comment>apr</comment>
        <translation>Erste Zahlung</translation>
    </message>
    <message>
        <source>after %1</source>
        <comment>unit periods</comment>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>days from the advance over 365</source>
        <translation>Tage ab der Auszahlung durch 365</translation>
    </message>
    <message>
        <source>%1 days, %2 years</source>
        <comment>days, fractional years</comment>
        <translation>%1 Tage, %2 Jahre</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not of the form YYYY-MM-DD:%3</source>
        <translation>%1: &apos;%2&apos; ist nicht von der Form JJJJ-MM-TT:%3</translation>
    </message>
    <message>
        <source>%1 can be given only once</source>
        <translation>%1 kann nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage above -1200</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher dezimaler Prozentsatz über -1200</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month from 1 to 12</source>
        <translation>%1: &apos;%2&apos; ist kein Monat von 1 bis 12</translation>
    </message>
    <message>
        <source>%1 and %2 go together</source>
        <translation>%1 und %2 gehören zusammen</translation>
    </message>
    <message>
        <source>--extra-until %1 is before --extra-from %2</source>
        <translation>--extra-until %1 liegt vor --extra-from %2</translation>
    </message>
    <message>
        <source>%1 is dated after the loan&apos;s last payment, on %2; it changes nothing</source>
        <translation>%1 liegt nach der letzten Rate des Darlehens am %2; es ändert nichts</translation>
    </message>
    <message>
        <source>%1 is dated before the loan&apos;s first payment, on %2; it changes nothing</source>
        <translation>%1 liegt vor der ersten Rate des Darlehens am %2; es ändert nichts</translation>
    </message>
    <message>
        <source>--payoff-by: no extra pays the loan off by %1; the earliest date it can be paid off is %2</source>
        <translation>--payoff-by: keine Zusatztilgung tilgt das Darlehen bis zum %1; frühestens kann es am %2 getilgt sein</translation>
    </message>
    <message>
        <source>Extra needed to pay off by %1: %2 each payment</source>
        <translation>Nötige Zusatztilgung für die Tilgung bis %1: %2 je Rate</translation>
    </message>
    <message>
        <source>warning: The number of years must be between 1 and 999. The table is computed for %1 years, as the window computes it.</source>
        <translation>Warnung: Die Zahl der Jahre muss zwischen 1 und 999 liegen. Die Tabelle wird für %1 Jahre berechnet, wie das Fenster sie berechnet.</translation>
    </message>
    <message>
        <source>warning: The number of years must be greater than 0. A term of 0 is taken as 30 years, as the window takes it.</source>
        <translation>Warnung: Die Zahl der Jahre muss größer als 0 sein. Eine Laufzeit von 0 gilt als 30 Jahre, wie im Fenster.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount up to %3</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher Dezimalbetrag bis %3</translation>
    </message>
    <message>
        <source>%1: the amount must be above 0</source>
        <translation>%1: der Betrag muss über 0 liegen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of years from 1 to 999</source>
        <translation>%1: &apos;%2&apos; ist keine ganze Zahl von Jahren von 1 bis 999</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher dezimaler Prozentsatz</translation>
    </message>
    <message>
        <source>%1: the rate must be above %2 with this plan and compounding</source>
        <translation>%1: der Zinssatz muss bei dieser Zahlweise und Zinsverrechnung über %2 liegen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount of 0 or more</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher Dezimalbetrag von 0 oder mehr</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage from 0 to 100</source>
        <translation>%1: &apos;%2&apos; ist kein einfacher dezimaler Prozentsatz von 0 bis 100</translation>
    </message>
    <message>
        <source>the payment and the extra payment must add up to more than 0</source>
        <translation>die Rate und die Zusatztilgung müssen zusammen mehr als 0 ergeben</translation>
    </message>
    <message>
        <source>%1: the loan date %2 must come before the first payment, %3</source>
        <translation>%1: das Auszahlungsdatum %2 muss vor der ersten Rate am %3 liegen</translation>
    </message>
    <message>
        <source>the monthly payment of this loan cannot be computed from its amount, rate and term; give one with --payment</source>
        <translation>die Monatsrate dieses Darlehens lässt sich aus Betrag, Zinssatz und Laufzeit nicht berechnen; geben Sie eine mit --payment an</translation>
    </message>
    <message>
        <source>the monthly payment of this loan is too large to hold; give one with --payment</source>
        <translation>die Monatsrate dieses Darlehens ist zu groß; geben Sie eine mit --payment an</translation>
    </message>
    <message>
        <source>the monthly payment of this loan comes to %1, which repays nothing; give one with --payment</source>
        <translation>die Monatsrate dieses Darlehens beträgt %1 und tilgt nichts; geben Sie eine mit --payment an</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Mode and loan (numbers use &quot;.&quot; as the decimal point, whatever the locale; only the inputs
that the mode uses are read, as in the window):
  --mode payments|loans|rates   what the inner cells hold (default payments):
                                payments for loan amounts and rates, loan amounts for
                                payments and rates, or rates for loan amounts and payments
  --loan X                      loan amount (default 100000)
  --years X                     term in whole years (default 30)
  --rate X                      annual interest rate in percent (default 8.75)
  --payment X                   monthly payment (default 786.7)
  --loan-step N                 loan increment 0..8: 100 250 500 1000 2000 2500 3000 4000 5000
                                (default 3)
  --rate-step N                 rate increment 0..8 in points: .10 .125 .20 .25 .333 .375 .50
                                .75 1.0 (default 3)
  --payment-step N              payment increment 0..8: 10 25 50 75 100 125 150 175 200
                                (default 3)
</source>
        <translation>Modus und Darlehen (Zahlen schreiben &quot;.&quot; als Dezimalzeichen, gleich welches Gebietsschema;
gelesen werden nur die Eingaben, die der Modus braucht, wie im Fenster):
  --mode payments|loans|rates   was die inneren Zellen enthalten (Vorgabe payments): Raten
                                zu Darlehensbeträgen und Zinssätzen, Darlehensbeträge zu
                                Raten und Zinssätzen oder Zinssätze zu Darlehensbeträgen
                                und Raten
  --loan X                      Darlehensbetrag (Vorgabe 100000)
  --years X                     Laufzeit in ganzen Jahren (Vorgabe 30)
  --rate X                      Sollzinssatz im Jahr in Prozent (Vorgabe 8.75)
  --payment X                   Monatsrate (Vorgabe 786.7)
  --loan-step N                 Schrittweite des Betrags 0..8: 100 250 500 1000 2000 2500 3000
                                4000 5000 (Vorgabe 3)
  --rate-step N                 Schrittweite des Zinssatzes 0..8 in Prozentpunkten: .10 .125
                                .20 .25 .333 .375 .50 .75 1.0 (Vorgabe 3)
  --payment-step N              Schrittweite der Rate 0..8: 10 25 50 75 100 125 150 175 200
                                (Vorgabe 3)
</translation>
    </message>
    <message>
        <source>Loan schedule (exact to the cent: each month&apos;s interest is the balance times the rate / 1200,
rounded half away from zero, and the last payment of the term settles what is left):
  --schedule                    print the schedule of the loan given by --loan, --years,
                                --rate and --payment: for each payment its number, date,
                                payment, interest, principal, extra payment and the balance
                                after it, then the totals
  --payment P                   with --schedule, defaults to the payment that the payments
                                grid shows for the loan, years and rate, to the cent; for
                                another plan or compounding, to the level payment of the
                                loan, rounded half away from zero to the cent
  --extra E                     an extra payment each month (default 0); the totals then
                                say what it saves against the same loan without it
  --first-payment YYYY-MM-DD    the date of the first payment (default: the first day of
                                next month, local time); the others fall on the same day of
                                the following months, or on a month&apos;s last day
  --by-year                     one line per year (its last payment date, its sums and the
                                balance at its end) instead of one per payment
  --by-calendar-year            one line per calendar year of the payment dates (what tax
                                statements report: the interest paid in 2027)
  --frequency PLAN              how often the loan is paid (default monthly): monthly,
                                semi-monthly (on the first payment&apos;s day d and d + 15, or
                                d - 15 and d), biweekly (every 14 days), weekly, quarterly,
                                semi-annual, annual, accelerated-biweekly (every 14 days half
                                the monthly payment), accelerated-weekly (every 7 days a
                                quarter of it); the term has years times the plan&apos;s payments
                                a year, and the accelerated plans end sooner. With an
                                accelerated plan --payment is the monthly payment.
  --compounding HOW             how the interest compounds (default per-payment: the rate /
                                100 / payments a year): per-payment, monthly, semi-annual,
                                annual, daily-365 or daily-360 (each period&apos;s interest is the
                                balance times the rate / 100 times its days / 365 or 360)
  --loan-date YYYY-MM-DD        the day the money is paid out, before the first payment
                                (default one period before it); the odd days between the two
                                carry simple interest on 365 days, added to (or taken from)
                                the first interest and payment
  --plans                       instead of the schedule, the loan under the plans monthly,
                                semi-monthly, biweekly, accelerated-biweekly, weekly and
                                accelerated-weekly side by side: each one&apos;s payment, number
                                of payments, payoff date, total interest and the interest it
                                saves against monthly (tsv and csv: Plan, Payment, Payments,
                                Payoff, Interest, Saved)
  --fees AMOUNT                 fees paid when the money is paid out (default 0)
  --points PERCENT              points paid then, in percent of the loan, 0 to 100 (default 0)
                                With fees or points the text report ends with the disclosure
                                as lenders print it: the annual percentage rate (the actuarial
                                method, as --apr), the finance charge (the interest, the fees
                                and the points), the amount financed (the loan less the fees
                                and points), the total of payments, and the European APRC
  --disclosure                  tsv and csv: after the Total line, the lines APR, APRC,
                                Finance charge and Amount financed (the rates as plain
                                percents with 4 decimals, empty where no rate solves them)
  With --schedule, every number is a plain decimal (an optional sign, no exponent): the
  loan, payment and extra rounded to the cent, the rate to 9 decimals, the years whole
  from 1 to 999. A &quot;-&quot; makes a number negative even where it rounds to 0. The loan and the
  payment plus the extra must be above 0, and no payment may fall after 9999-12-31. A
  payment that does not cover the first month&apos;s interest is allowed: the balance grows and
  the last payment repays it, which the text report says under its summary (tsv and csv:
  standard error). --mode and the step options do not apply.
</source>
        <translation>Tilgungsplan (auf den Cent genau: die Zinsen jedes Monats sind die Restschuld mal Zinssatz
/ 1200, kaufmännisch gerundet, und die letzte Rate der Laufzeit begleicht den Rest):
  --schedule                    gibt den Tilgungsplan des Darlehens aus --loan, --years,
                                --rate und --payment aus: zu jeder Rate Nummer, Datum,
                                Rate, Zinsen, Tilgung, Zusatztilgung und die Restschuld
                                danach, dann die Summen
  --payment P                   mit --schedule als Vorgabe die Rate, die das Raster der
                                Raten für Betrag, Jahre und Zinssatz zeigt, auf den Cent;
                                bei anderer Zahlweise oder Zinsverrechnung die gleichbleibende
                                Rate des Darlehens, kaufmännisch auf den Cent gerundet
  --extra E                     eine Zusatztilgung jeden Monat (Vorgabe 0); die Summen
                                sagen dann, was sie gegenüber dem Darlehen ohne sie spart
  --first-payment JJJJ-MM-TT    das Datum der ersten Rate (Vorgabe: der Erste des nächsten
                                Monats, Ortszeit); die weiteren fallen auf denselben Tag der
                                folgenden Monate oder auf den letzten Tag eines Monats
  --by-year                     eine Zeile je Jahr (Datum seiner letzten Rate, seine Summen
                                und die Restschuld an seinem Ende) statt einer je Rate
  --by-calendar-year            eine Zeile je Kalenderjahr der Zahlungstermine (was
                                Steuerbescheinigungen ausweisen: die 2027 gezahlten Zinsen)
  --frequency PLAN              wie oft das Darlehen bedient wird (Vorgabe monthly): monthly
                                (monatlich), semi-monthly (zweimal im Monat, am Tag d der
                                ersten Rate und an d + 15 oder an d - 15 und d), biweekly
                                (alle 14 Tage), weekly (wöchentlich), quarterly
                                (vierteljährlich), semi-annual (halbjährlich), annual
                                (jährlich), accelerated-biweekly (alle 14 Tage die Hälfte der
                                Monatsrate), accelerated-weekly (alle 7 Tage ein Viertel
                                davon); die Laufzeit hat Jahre mal Raten im Jahr, und die
                                beschleunigten Zahlweisen enden früher. Bei einer
                                beschleunigten Zahlweise ist --payment die Monatsrate.
  --compounding HOW             wie die Zinsen verrechnet werden (Vorgabe per-payment: der
                                Zinssatz / 100 / Raten im Jahr): per-payment, monthly,
                                semi-annual, annual, daily-365 oder daily-360 (die Zinsen
                                jeder Periode sind die Restschuld mal Zinssatz / 100 mal
                                ihre Tage / 365 oder 360)
  --loan-date JJJJ-MM-TT        der Tag der Auszahlung, vor der ersten Rate (Vorgabe eine
                                Periode davor); die Tage dazwischen tragen einfache Zinsen
                                auf 365 Tage, die zur ersten Rate und ihren Zinsen
                                hinzukommen (oder davon abgehen)
  --plans                       statt des Tilgungsplans das Darlehen unter den Zahlweisen
                                monatlich, zweimal im Monat, alle zwei Wochen, alle zwei
                                Wochen beschleunigt, wöchentlich und wöchentlich beschleunigt
                                nebeneinander: jeweils Rate, Zahl der Raten, letzte Rate,
                                Zinsen gesamt und die gegenüber monatlicher Zahlung
                                gesparten Zinsen (tsv und csv: Plan, Payment, Payments,
                                Payoff, Interest, Saved)
  --fees BETRAG                 bei der Auszahlung gezahlte Gebühren (Vorgabe 0)
  --points PROZENT              dann gezahltes Disagio in Prozent des Darlehens, 0 bis 100
                                (Vorgabe 0)
                                Mit Gebühren oder Disagio endet der Textbericht mit den
                                Angaben, wie Kreditgeber sie drucken: der Jahreszins nach
                                US-Recht (die versicherungsmathematische Methode, wie
                                --apr), die Kreditkosten (Zinsen, Gebühren und Disagio), der
                                Nettodarlehensbetrag (das Darlehen abzüglich Gebühren und
                                Disagio), die Summe aller Raten und der effektive Jahreszins
                                der EU
  --disclosure                  tsv und csv: nach der Zeile Total die Zeilen APR, APRC,
                                Finance charge und Amount financed (die Sätze als einfache
                                Prozentzahlen mit 4 Nachkommastellen, leer, wo kein Satz
                                sie löst)
  Mit --schedule ist jede Zahl eine einfache Dezimalzahl (ein Vorzeichen nach Wahl, kein
  Exponent): Darlehen, Rate und Zusatztilgung auf den Cent gerundet, der Zinssatz auf 9
  Nachkommastellen, die Jahre ganz von 1 bis 999. Ein &quot;-&quot; macht eine Zahl negativ, auch wo
  sie auf 0 rundet. Das Darlehen und die Rate samt Zusatztilgung müssen über 0 liegen, und
  keine Rate darf nach dem 9999-12-31 fallen. Eine Rate, die die Zinsen des ersten Monats
  nicht deckt, ist erlaubt: die Restschuld wächst, und die letzte Rate tilgt sie, was der
  Textbericht unter seiner Übersicht sagt (tsv und csv: die Standardfehlerausgabe). --mode
  und die Schrittweiten gelten hier nicht.
</translation>
    </message>
    <message>
        <source>Annual percentage rate of a payment stream:
  --apr                         print the annual percentage rate at which the payments repay
                                the advance
  --advance AMOUNT              the amount financed, paid out on one day (above 0)
  --advance-date YYYY-MM-DD     the day it is paid out
  --payments COUNT:AMOUNT:FREQUENCY:FIRST-DATE
                                COUNT equal payments of AMOUNT from FIRST-DATE on; give one
                                group after another, each beginning after the one before it
                                ends. FREQUENCY is monthly, semi-monthly (the first date&apos;s
                                day d and d + 15), biweekly, weekly, quarterly, semi-annual,
                                annual, every-4-weeks, every-2-months, or single (one payment
                                on its date, COUNT 1)
  --method us|eu                us (default): the United States actuarial method, whose unit
                                period is the interval the payments fall at most often (a
                                stream of single payments a month apart is a monthly stream)
                                and whose odd days count as a fraction of it; the rate is the
                                unit-period rate times the unit periods in a year, shown to 2
                                decimals. eu: the European annual percentage rate of charge,
                                the effective annual rate with the time of each payment in
                                days from the advance over 365, shown to 1 decimal
  --explain                     also print the unit period, the unit periods in a year and
                                where the first payment falls (us), or the first payment&apos;s
                                days and years (eu)
  Text prints &quot;Annual percentage rate: 9.69%&quot;; tsv and csv print the line APR (or APRC) with
  the rate as a plain percent with 4 decimals (&quot;9.6857&quot;). A payment before the advance, no
  payments, and a group that runs into the next one&apos;s dates are bad usage; where no rate
  solves the stream, standard error says so and the exit status is 3.
</source>
        <translation>Jahreszins einer Folge von Zahlungen:
  --apr                         gibt den Jahreszins aus, zu dem die Zahlungen die
                                Auszahlung tilgen
  --advance BETRAG              der Nettodarlehensbetrag, an einem Tag ausgezahlt (über 0)
  --advance-date JJJJ-MM-TT     der Tag der Auszahlung
  --payments ANZAHL:BETRAG:FREQUENZ:ERSTES-DATUM
                                ANZAHL gleiche Zahlungen von BETRAG ab ERSTES-DATUM; eine
                                Gruppe nach der anderen, jede beginnt nach dem Ende der
                                vorigen. FREQUENZ ist monthly, semi-monthly (Tag d des
                                ersten Datums und d + 15), biweekly, weekly, quarterly,
                                semi-annual, annual, every-4-weeks, every-2-months oder
                                single (eine Zahlung an ihrem Datum, ANZAHL 1)
  --method us|eu                us (Vorgabe): die versicherungsmathematische Methode der
                                Vereinigten Staaten, deren Grundperiode der Abstand ist, in
                                dem die Zahlungen am häufigsten fallen (einzelne Zahlungen
                                im Monatsabstand sind eine monatliche Folge), und deren
                                übrige Tage als Bruchteil davon zählen; der Satz ist der
                                Satz der Grundperiode mal die Grundperioden im Jahr, auf 2
                                Nachkommastellen. eu: der effektive Jahreszins der EU, mit
                                der Zeit jeder Zahlung in Tagen ab der Auszahlung durch 365,
                                auf 1 Nachkommastelle
  --explain                     gibt zusätzlich die Grundperiode, die Grundperioden im Jahr
                                und die Lage der ersten Zahlung aus (us) oder die Tage und
                                Jahre bis zur ersten Zahlung (eu)
  Text schreibt &quot;Jahreszins nach US-Recht (APR): 9,69%&quot;; tsv und csv schreiben die Zeile APR
  (oder APRC) mit dem Satz als einfacher Prozentzahl mit 4 Nachkommastellen (&quot;9.6857&quot;). Eine
  Zahlung vor der Auszahlung, keine Zahlungen und eine Gruppe, die in die Daten der nächsten
  reicht, sind falsche Verwendung; wo kein Satz die Folge löst, sagt es die
  Standardfehlerausgabe, und der Rückgabewert ist 3.
</translation>
    </message>
    <message>
        <source>Number format (each option replaces one setting of the user&apos;s locale):
  --currency-symbol S
  --positive-currency-pattern N 0 &quot;$1&quot;, 1 &quot;1$&quot;, 2 &quot;$ 1&quot;, 3 &quot;1 $&quot;
  --negative-currency-pattern N 0..15, the placements of a negative amount; 0 is &quot;($1)&quot;
  --thousands-separator C
  --decimal-point C
  A separator is one character: no digit, sign, &quot;e&quot;, &quot;E&quot; or &quot;%&quot;, and neither the other
  separator nor the currency symbol. The symbol holds no digit or sign. Both are UTF-8
  without control characters.
</source>
        <translation>Zahlenformat (jede Option ersetzt eine Einstellung des Gebietsschemas):
  --currency-symbol S
  --positive-currency-pattern N 0 &quot;$1&quot;, 1 &quot;1$&quot;, 2 &quot;$ 1&quot;, 3 &quot;1 $&quot;
  --negative-currency-pattern N 0..15, die Stellungen eines negativen Betrags; 0 ist &quot;($1)&quot;
  --thousands-separator C
  --decimal-point C
  Ein Trennzeichen ist ein Zeichen: keine Ziffer, kein Vorzeichen, kein &quot;e&quot;, &quot;E&quot; oder &quot;%&quot;
  und weder das andere Trennzeichen noch das Währungssymbol. Das Symbol enthält keine Ziffer
  und kein Vorzeichen. Beide sind UTF-8 ohne Steuerzeichen.
</translation>
    </message>
    <message>
        <source>Output:
  --format text|tsv|csv         an aligned table (default); 12 lines of 8 tab-separated
                                cells; or CSV. The grid&apos;s cells are the window&apos;s texts,
                                each with its leading blanks (see --plain).
                                With --schedule: text is the title, an
                                aligned table in the locale&apos;s currency format with a Total
                                line, then the summary and the notices, worded as in the
                                window; tsv and csv have the header line No, Date,
                                Payment, Interest, Principal, Extra, Balance, one line per
                                month (or year) with ISO dates and plain amounts (&quot;.&quot; and two
                                decimals, &quot;-&quot; for negatives, no grouping), and a last line
                                Total with the four sums
  --plain                       the grid&apos;s cells as plain decimals for scripts: no
                                currency symbol, &quot;%&quot;, grouping or blanks, &quot;.&quot; as the
                                decimal point, &quot;-&quot; for negatives (the number format
                                options do not apply)
  --help                        show this help and exit
  --version                     show the version and exit
</source>
        <translation>Ausgabe:
  --format text|tsv|csv         eine ausgerichtete Tabelle (Vorgabe); 12 Zeilen zu 8 durch
                                Tabulatoren getrennten Zellen; oder CSV. Die Zellen des
                                Rasters sind die Texte des Fensters, jede mit ihren
                                führenden Leerzeichen (siehe --plain).
                                Mit --schedule: text ist der Titel, eine ausgerichtete
                                Tabelle im Währungsformat des Gebietsschemas mit einer
                                Summenzeile, dann die Übersicht und die Hinweise, in den
                                Worten des Fensters; tsv und csv haben die Kopfzeile No,
                                Date, Payment, Interest, Principal, Extra, Balance, eine
                                Zeile je Monat (oder Jahr) mit ISO-Daten und einfachen
                                Beträgen (&quot;.&quot; und zwei Nachkommastellen, &quot;-&quot; für negative,
                                keine Gruppierung) und eine letzte Zeile Total mit den vier
                                Summen; diese Zeilen sind in jeder Sprache englisch
  --plain                       die Zellen des Rasters als einfache Dezimalzahlen für
                                Skripte: kein Währungssymbol, kein &quot;%&quot;, keine Gruppierung
                                und keine Leerzeichen, &quot;.&quot; als Dezimalzeichen, &quot;-&quot; für
                                negative (die Optionen des Zahlenformats gelten nicht)
  --help                        zeigt diese Hilfe und endet
  --version                     zeigt die Version und endet
  Die Sprache der Texte folgt LANGUAGE, LC_ALL, LC_MESSAGES und LANG; die Zahlen folgen
  dem Zahlenformat des Gebietsschemas und den Optionen oben.
</translation>
    </message>
    <message>
        <source>Bad usage is an unknown option, a missing value, a number that cannot be read, a step or
pattern outside its range, a value of --mode or --format not listed, options that do not
go together, or a number format whose amounts could not be read back. The grid takes any
loan, rate, payment and term, as the window does: a term outside 1..999 years is computed
with a warning on standard error, and in the payments mode a term of 0 is taken as 30 years.
</source>
        <translation>Falsche Verwendung ist eine unbekannte Option, ein fehlender Wert, eine unlesbare Zahl, eine
Schrittweite oder ein Muster außerhalb des Bereichs, ein nicht aufgeführter Wert von --mode
oder --format, Optionen, die nicht zusammenpassen, oder ein Zahlenformat, dessen Beträge
sich nicht zurücklesen ließen. Das Raster nimmt jedes Darlehen, jeden Zinssatz, jede Rate
und jede Laufzeit, wie das Fenster: eine Laufzeit außerhalb von 1..999 Jahren wird mit einer
Warnung auf der Standardfehlerausgabe berechnet, und im Modus payments gilt eine Laufzeit
von 0 als 30 Jahre.
</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>%1: &apos;%2&apos; ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not valid UTF-8</source>
        <translation>%1: &apos;%2&apos; ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; holds a control character or a line separator</source>
        <translation>%1: &apos;%2&apos; enthält ein Steuerzeichen oder einen Zeilentrenner</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1: &apos;%2&apos; ist keiner der Werte %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one character</source>
        <translation>%1: &apos;%2&apos; ist nicht genau ein Zeichen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; cannot separate the digits of a number</source>
        <translation>%1: &apos;%2&apos; kann die Ziffern einer Zahl nicht trennen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; holds a digit or a sign, which would read as part of the amount</source>
        <translation>%1: &apos;%2&apos; enthält eine Ziffer oder ein Vorzeichen, die sich als Teil des Betrags lesen würden</translation>
    </message>
    <message>
        <source>the thousands separator and the decimal point are both &apos;%1&apos;</source>
        <translation>das Tausendertrennzeichen und das Dezimalzeichen sind beide &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator and the currency symbol are both &apos;%1&apos;</source>
        <translation>das Tausendertrennzeichen und das Währungssymbol sind beide &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the decimal point and the currency symbol are both &apos;%1&apos;</source>
        <translation>das Dezimalzeichen und das Währungssymbol sind beide &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 und %2 passen nicht zusammen</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>%1 does not apply to --plain, which writes plain decimals</source>
        <translation>%1 gilt nicht für --plain, das einfache Dezimalzahlen schreibt</translation>
    </message>
    <message>
        <source>--skip %1 is given twice: each date skips one payment, the first dated on or after it, so give each date once</source>
        <translation>--skip %1 ist zweimal angegeben: jedes Datum lässt eine Rate entfallen, die erste am oder nach ihm, also jedes Datum nur einmal angeben</translation>
    </message>
    <message>
        <source>--skip %1: “%2” has a payment holiday on that date already</source>
        <translation>--skip %1: „%2“ hat an diesem Datum schon eine Ratenpause</translation>
    </message>
    <message>
        <source>the %1 of %2 in “%3”</source>
        <translation>die Änderung %1 vom %2 in „%3“</translation>
    </message>
    <message>
        <source>cannot be saved: %1</source>
        <translation>kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>is a folder, not a loan file</source>
        <translation>ist ein Ordner, keine Darlehensdatei</translation>
    </message>
    <message>
        <source>is a symbolic link, not a regular file; it is left as it is</source>
        <translation>ist ein symbolischer Link, keine gewöhnliche Datei; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>is not a regular file; it is left as it is</source>
        <translation>ist keine gewöhnliche Datei; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>already exists; give --force to replace it</source>
        <translation>gibt es schon; mit --force wird sie ersetzt</translation>
    </message>
    <message>
        <source>Usage: ratemesh-table [OPTION]...
  or:  ratemesh-table --schedule [--loan X] [--years N] [--rate R] [--payment P] [--extra E]
                      [--first-payment YYYY-MM-DD] [--by-year] [--format text|tsv|csv]
                      [--frequency monthly|semi-monthly|biweekly|weekly|quarterly|semi-annual|annual|accelerated-biweekly|accelerated-weekly]
                      [--compounding per-payment|monthly|semi-annual|annual|daily-365|daily-360]
                      [--loan-date YYYY-MM-DD] [--by-calendar-year] [--plans] [CHANGE]... [OPTION]...
                      [--open FILE] [--save FILE [--name TEXT] [--force]]
  or:  ratemesh-table --compare FILE FILE [FILE [FILE]] [--format text|tsv|csv]
  or:  ratemesh-table --apr --advance AMOUNT --advance-date YYYY-MM-DD
                      --payments COUNT:AMOUNT:FREQUENCY:FIRST-DATE [--payments ...]...
                      [--method us|eu] [--explain] [--format text|tsv|csv]
Print the loan grid of Ratemesh 32: eleven rows and seven columns of loans around one loan.
With --schedule, print one loan month by month instead, or keep it in a loan file. With
--compare, print two to four saved loans side by side. With --apr, print the annual
percentage rate of any stream of payments.
</source>
        <translation>Aufruf: ratemesh-table [OPTION]...
  oder: ratemesh-table --schedule [--loan X] [--years N] [--rate R] [--payment P] [--extra E]
                       [--first-payment JJJJ-MM-TT] [--by-year] [--format text|tsv|csv]
                       [--frequency monthly|semi-monthly|biweekly|weekly|quarterly|semi-annual|annual|accelerated-biweekly|accelerated-weekly]
                       [--compounding per-payment|monthly|semi-annual|annual|daily-365|daily-360]
                       [--loan-date JJJJ-MM-TT] [--by-calendar-year] [--plans] [ÄNDERUNG]... [OPTION]...
                       [--open DATEI] [--save DATEI [--name TEXT] [--force]]
  oder: ratemesh-table --compare DATEI DATEI [DATEI [DATEI]] [--format text|tsv|csv]
  oder: ratemesh-table --apr --advance BETRAG --advance-date JJJJ-MM-TT
                       --payments ANZAHL:BETRAG:FREQUENZ:ERSTES-DATUM [--payments ...]...
                       [--method us|eu] [--explain] [--format text|tsv|csv]
Gibt das Darlehensraster von Ratemesh 32 aus: elf Zeilen und sieben Spalten von Darlehen um
ein Darlehen herum. Mit --schedule stattdessen den Tilgungsplan eines Darlehens Monat für
Monat, oder das Darlehen in einer Darlehensdatei ablegen. Mit --compare zwei bis vier
gespeicherte Darlehen nebeneinander. Mit --apr den Jahreszins einer beliebigen Folge von
Zahlungen.
</translation>
    </message>
    <message>
        <source>Changes during the loan (with --schedule; dates are YYYY-MM-DD, amounts and rates plain
decimals; a change dated after the loan is paid, or before it, is a warning on standard
error and changes nothing):
  --lump YYYY-MM-DD:AMOUNT      a lump sum, paid as an extra with the first payment dated on
                                or after the date; may be given more than once
  --recast                      after each payment that carried a lump sum, lower the payment
                                to the level payment for the rest of the term, so that the
                                loan ends on its date (by default the payment stays and the
                                loan ends sooner)
  --extra-from YYYY-MM-DD       the extra applies only to payments dated on or after the date
  --extra-until YYYY-MM-DD      the extra applies only to payments dated on or before the date
  --yearly AMOUNT               an extra paid each year with the first payment of the month
                                that --yearly-month gives (the two go together)
  --yearly-month M              that month, 1..12
  --rate-change YYYY-MM-DD:RATE every payment dated after the date takes its interest at RATE,
                                and the payment is recomputed for the rest of the term at the
                                first of them; may be given more than once
  --keep-payment                at a rate change keep the payment and let the end date move
  --skip YYYY-MM-DD             a payment holiday: the first payment dated on or after the
                                date is not made, its interest adds to the balance and the
                                next payment is recomputed; may be given more than once,
                                each date once
  --interest-only-until YYYY-MM-DD
                                payments dated on or before the date pay the interest only;
                                the first one after it is recomputed for the rest of the term
  --payoff-by YYYY-MM-DD        the smallest extra per payment, to the cent, that pays the loan
                                off by the date (with the other changes; it replaces --extra):
                                text prints it on a line of its own before the report, tsv and
                                csv the schedule with it; a date that no extra reaches is bad
                                usage, naming the earliest date that can be reached
  --with-rate                   an eighth column, Rate: each payment&apos;s annual rate in percent
                                as a plain decimal
  All extras of one payment together never pay more than is owed after the regular payment.
  The savings compare the loan with the same loan without the extra, the lump sums and the
  yearly extras, keeping its rate changes, holidays and interest-only payments.
</source>
        <translation>Änderungen während der Laufzeit (mit --schedule; Daten sind JJJJ-MM-TT, Beträge und Sätze
einfache Dezimalzahlen; eine Änderung nach dem Ende des Darlehens oder vor seinem Beginn ist
eine Warnung auf der Standardfehlerausgabe und ändert nichts):
  --lump JJJJ-MM-TT:BETRAG      eine Sondertilgung, gezahlt mit der ersten Rate am oder nach
                                dem Datum; darf mehrmals angegeben werden
  --recast                      nach jeder Rate mit Sondertilgung die Rate auf die
                                gleichbleibende Rate für die restliche Laufzeit senken, so
                                dass das Darlehen zum vereinbarten Termin endet (ohne diese
                                Option bleibt die Rate, und das Darlehen endet früher)
  --extra-from JJJJ-MM-TT       die Zusatztilgung gilt erst für Raten am oder nach dem Datum
  --extra-until JJJJ-MM-TT      die Zusatztilgung gilt nur für Raten am oder vor dem Datum
  --yearly BETRAG               eine jährliche Sondertilgung mit der ersten Rate des Monats,
                                den --yearly-month angibt (beide gehören zusammen)
  --yearly-month M              dieser Monat, 1..12
  --rate-change JJJJ-MM-TT:SATZ jede Rate nach dem Datum trägt Zinsen zum SATZ (etwa am Ende
                                der Zinsbindung), und die Rate wird bei der ersten davon für
                                die restliche Laufzeit neu berechnet; darf mehrmals
                                angegeben werden
  --keep-payment                bei einer Zinsänderung die Rate behalten und das
                                Laufzeitende verschieben
  --skip JJJJ-MM-TT             eine Ratenpause: die erste Rate am oder nach dem Datum
                                entfällt, ihre Zinsen kommen zur Restschuld, und die nächste
                                Rate wird neu berechnet; darf mehrmals angegeben werden,
                                jedes Datum einmal
  --interest-only-until JJJJ-MM-TT
                                Raten am oder vor dem Datum zahlen nur die Zinsen; die erste
                                danach wird für die restliche Laufzeit neu berechnet
  --payoff-by JJJJ-MM-TT        die kleinste Zusatztilgung je Rate, auf den Cent, die das
                                Darlehen bis zum Datum tilgt (mit den übrigen Änderungen;
                                sie ersetzt --extra): text schreibt sie in eine eigene Zeile
                                vor dem Bericht, tsv und csv den Tilgungsplan mit ihr; ein
                                Datum, das keine Zusatztilgung erreicht, ist falsche
                                Verwendung und nennt das früheste erreichbare Datum
  --with-rate                   eine achte Spalte, Rate: der Jahreszinssatz jeder Rate in
                                Prozent als einfache Dezimalzahl
  Alle Zusatztilgungen einer Rate zusammen zahlen nie mehr, als nach der regulären Rate noch
  geschuldet wird. Die Ersparnis vergleicht das Darlehen mit demselben Darlehen ohne
  Zusatztilgung, Sondertilgungen und jährliche Sondertilgungen und behält seine
  Zinsänderungen, Ratenpausen und tilgungsfreien Raten.
</translation>
    </message>
    <message>
        <source>Loan files (the files the program&apos;s schedule window opens and saves, *.ratemesh):
  --open FILE                   with --schedule, the loan of the file: its amount, rate, term,
                                payment, extra, dates, plan, compounding, fees, points and
                                changes; the options given as well replace its values, and
                                the change options add to its changes (--extra-from,
                                --extra-until, --yearly and --interest-only-until replace the
                                file&apos;s own)
  --save FILE                   with --schedule, write the loan that the other options give
                                (with --payoff-by, with the extra found) to FILE instead of
                                printing it: a new file, written whole beside FILE first and
                                then put in its place, so that a failed save leaves no
                                damaged file and the old one as it was. FILE must be a
                                regular file where it exists.
  --name TEXT                   with --save, the loan&apos;s name (default: the name of the --open
                                file, or none)
  --force                       with --save, replace FILE where it exists
  --compare FILE FILE...        two to four loan files side by side (each under its name, or
                                its file name where it has none): for each its amount, rate,
                                term, payment, extra payment, number of payments, payoff
                                date, total interest, total paid, fees (with the points) and
                                annual percentage rate (&quot;none&quot; where no rate solves it), each
                                loan after the first followed by its difference to the first,
                                as the Compare window shows them; tsv and csv give plain
                                amounts, ISO dates and the payoff&apos;s difference in months
  A file that cannot be read or written is named with the reason, and the exit status is 1
  (4 for a file of a newer version of the program).
</source>
        <translation>Darlehensdateien (die Dateien *.ratemesh, die das Fenster mit Tilgungsplan öffnet und
speichert):
  --open DATEI                  mit --schedule das Darlehen der Datei: Betrag, Zinssatz,
                                Laufzeit, Rate, Zusatztilgung, Daten, Zahlweise,
                                Zinsverrechnung, Gebühren, Disagio und Änderungen; daneben
                                angegebene Optionen ersetzen ihre Werte, und die Optionen für
                                Änderungen kommen zu ihren Änderungen hinzu (--extra-from,
                                --extra-until, --yearly und --interest-only-until ersetzen
                                die der Datei)
  --save DATEI                  mit --schedule das Darlehen der übrigen Optionen in DATEI
                                schreiben, statt es auszugeben (mit --payoff-by mit der
                                gefundenen Zusatztilgung): als neue Datei, erst ganz neben
                                DATEI geschrieben und dann an ihre Stelle gesetzt, so dass ein
                                misslungenes Speichern keine beschädigte Datei hinterlässt und
                                die alte unverändert lässt. DATEI muss, wo es sie gibt, eine
                                gewöhnliche Datei sein.
  --name TEXT                   mit --save der Name des Darlehens (Vorgabe: der Name der
                                --open-Datei, oder keiner)
  --force                       mit --save DATEI ersetzen, wo es sie gibt
  --compare DATEI DATEI...      zwei bis vier Darlehensdateien nebeneinander (jede unter ihrem
                                Namen, oder ihrem Dateinamen, wo sie keinen hat): für jede
                                Betrag, Zinssatz, Laufzeit, Rate, Zusatztilgung, Zahl der
                                Raten, Datum der letzten Rate, Zinsen insgesamt, gezahlt
                                insgesamt, Gebühren (mit dem Disagio) und Jahreszins nach
                                US-Recht (&quot;keiner&quot;, wo kein Satz ihn löst), jedes Darlehen
                                nach dem ersten gefolgt von seiner Differenz zum ersten, wie
                                das Fenster Vergleichen sie zeigt; tsv und csv geben einfache
                                Beträge, ISO-Daten und die Differenz der letzten Rate in
                                Monaten
  Eine Datei, die sich nicht lesen oder schreiben lässt, wird mit dem Grund genannt, und der
  Rückgabewert ist 1 (4 für eine Datei einer neueren Version des Programms).
</translation>
    </message>
    <message>
        <source>Exit status: 0 the table is complete (or the loan saved);
1 the output could not be written, or a loan file could not be read or written; 2 bad
usage; 3 a calculation failed (the grid is printed as far as it was built; a schedule
whose amounts outgrow what can be held to the cent is not printed; with --apr, no rate
solves the payment stream); 4 the term is not a whole number of years (the grid is printed
as it stands), or a loan file was written by a newer version of the program. Like other
filters, the program
ends quietly by the signal SIGPIPE when the reader of its output goes away (as &quot;| head&quot;
does); where SIGPIPE is ignored, that is exit status 1.
</source>
        <translation>Rückgabewert: 0 die Tabelle ist vollständig (oder das Darlehen gespeichert);
1 die Ausgabe ließ sich nicht schreiben, oder eine Darlehensdatei ließ sich nicht lesen
oder schreiben; 2 falsche Verwendung; 3 eine Berechnung schlug fehl (das Raster wird so
weit ausgegeben, wie es aufgebaut wurde; ein Tilgungsplan, dessen Beträge über das auf den
Cent genau Haltbare hinauswachsen, wird nicht ausgegeben; mit --apr löst kein Satz die
Zahlungsfolge); 4 die Laufzeit ist keine ganze Zahl von Jahren (das Raster wird
ausgegeben, wie es ist), oder eine Darlehensdatei stammt von einer neueren Version des
Programms. Wie andere Filter endet das Programm still durch das Signal SIGPIPE, wenn der
Leser seiner Ausgabe verschwindet (wie bei &quot;| head&quot;); wo SIGPIPE ignoriert wird, ist das
Rückgabewert 1.
</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>%1 needs 2 to 4 loan files, not %2</source>
        <translation>%1 braucht 2 bis 4 Darlehensdateien, nicht %2</translation>
    </message>
</context>
</TS>
