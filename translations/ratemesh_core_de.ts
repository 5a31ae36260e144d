<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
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
</context>
</TS>
