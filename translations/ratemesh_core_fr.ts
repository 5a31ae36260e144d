<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ChangeText</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Remboursement anticipé</translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation>Remboursement anticipé annuel</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Changement de taux</translation>
    </message>
    <message>
        <source>Payment holiday</source>
        <translation>Report d&apos;échéance</translation>
    </message>
    <message>
        <source>Interest only until</source>
        <translation>Intérêts seuls jusqu&apos;au</translation>
    </message>
    <message>
        <source>Extra from</source>
        <translation>Supplément à partir du</translation>
    </message>
    <message>
        <source>Extra until</source>
        <translation>Supplément jusqu&apos;au</translation>
    </message>
    <message>
        <source>%1 each %2</source>
        <comment>amount each month</comment>
        <translation>%1 chaque année en %2</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <comment>where a change applies</comment>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>payment %1</source>
        <comment>where a change applies</comment>
        <translation>échéance %1</translation>
    </message>
    <message>
        <source>Before the first payment: changes nothing</source>
        <translation>Avant la première échéance&#xa0;: ne change rien</translation>
    </message>
    <message>
        <source>before the first payment: changes nothing</source>
        <translation>avant la première échéance&#xa0;: ne change rien</translation>
    </message>
    <message>
        <source>After the last payment: changes nothing</source>
        <translation>Après la dernière échéance&#xa0;: ne change rien</translation>
    </message>
    <message>
        <source>after the last payment: changes nothing</source>
        <translation>après la dernière échéance&#xa0;: ne change rien</translation>
    </message>
    <message>
        <source>payment holiday</source>
        <translation>report d&apos;échéance</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Intérêts seuls</translation>
    </message>
    <message>
        <source>interest only</source>
        <translation>intérêts seuls</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouveau taux</translation>
    </message>
    <message>
        <source>new rate</source>
        <translation>nouveau taux</translation>
    </message>
    <message>
        <source>lump sum</source>
        <translation>remboursement anticipé</translation>
    </message>
    <message>
        <source>yearly extra</source>
        <translation>remboursement anticipé annuel</translation>
    </message>
    <message>
        <source>Payment recomputed</source>
        <translation>Échéance recalculée</translation>
    </message>
    <message>
        <source>payment recomputed</source>
        <translation>échéance recalculée</translation>
    </message>
    <message>
        <source>After each lump sum the payment is lowered; the loan ends on its date</source>
        <translation>Après chaque remboursement anticipé, l&apos;échéance baisse&#xa0;; le prêt se termine à sa date</translation>
    </message>
    <message>
        <source>At a rate change the payment stays; the end date moves</source>
        <translation>À un changement de taux, l&apos;échéance reste la même&#xa0;; la date de fin se déplace</translation>
    </message>
</context>
<context>
    <name>CostText</name>
    <message>
        <source>Annual percentage rate</source>
        <translation>Taux annuel à l&apos;américaine (APR)</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge (EU)</source>
        <translation>TAEG (UE)</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total des échéances</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no rate</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>no annual rate from -100% a period up to 9,000,000,000% makes these payments repay the amount financed</source>
        <translation>aucun taux annuel de -100 % par période à 9 000 000 000 % ne fait rembourser le montant financé par ces échéances</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>a semimonth</source>
        <translation>un demi-mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit period(s)</source>
        <translation>
            <numerusform>%n période unitaire</numerusform>
            <numerusform>%n périodes unitaires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of a unit period</source>
        <translation>%1 d&apos;une période unitaire</translation>
    </message>
    <message>
        <source>%1 and %2 of one</source>
        <comment>unit periods and a fraction</comment>
        <translation>%1 et %2 d&apos;une autre</translation>
    </message>
</context>
<context>
    <name>LoanChanges</name>
    <message>
        <source>a change&apos;s date is not a valid date</source>
        <translation>la date d&apos;une modification n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>a change&apos;s amount must be above 0</source>
        <translation>le montant d&apos;une modification doit être supérieur à 0</translation>
    </message>
    <message>
        <source>a new rate must lie within 9000000000 %</source>
        <translation>un nouveau taux doit rester dans les 9000000000 %</translation>
    </message>
    <message>
        <source>interest only until, extra from and extra until can each be given once</source>
        <translation>«&#xa0;Intérêts seuls jusqu&apos;au&#xa0;», «&#xa0;Supplément à partir du&#xa0;» et «&#xa0;Supplément jusqu&apos;au&#xa0;» ne se donnent qu&apos;une fois chacun</translation>
    </message>
</context>
<context>
    <name>LoanComparison</name>
    <message>
        <source>the same</source>
        <comment>term</comment>
        <translation>identique</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 shorter</source>
        <translation>%1 de moins</translation>
    </message>
    <message>
        <source>the same month</source>
        <translation>le même mois</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 plus tard</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>a comparison holds 1 to 4 loans</source>
        <translation>une comparaison porte sur 1 à 4 prêts</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Versement supplémentaire</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>LoanSchedule</name>
    <message>
        <source>the negative rate takes more than the whole balance in one period</source>
        <translation>le taux négatif prend plus que tout le capital restant dû en une période</translation>
    </message>
    <message>
        <source>a payment holiday on the last payment would move it past %1</source>
        <translation>un report de la dernière échéance la repousserait au-delà du %1</translation>
    </message>
    <message>
        <source>the amount must be above 0</source>
        <translation>le montant doit être supérieur à 0</translation>
    </message>
    <message>
        <source>the term must be 1 to 999 years</source>
        <translation>la durée doit être de 1 à 999 ans</translation>
    </message>
    <message>
        <source>the payment plan is not one the program knows</source>
        <translation>le programme ne connaît pas cette périodicité</translation>
    </message>
    <message>
        <source>the compounding is not one the program knows</source>
        <translation>le programme ne connaît pas cette capitalisation</translation>
    </message>
    <message>
        <source>the rate must be above %1</source>
        <translation>le taux doit être supérieur à %1</translation>
    </message>
    <message>
        <source>a new rate must be above %1</source>
        <translation>un nouveau taux doit être supérieur à %1</translation>
    </message>
    <message>
        <source>the payment and the extra must be 0 or more, together above 0</source>
        <translation>l&apos;échéance et le supplément doivent être de 0 ou plus, ensemble supérieurs à 0</translation>
    </message>
    <message>
        <source>the fees must be 0 or more, up to 90000000000000</source>
        <translation>les frais doivent être de 0 ou plus, au plus 90000000000000</translation>
    </message>
    <message>
        <source>the points must be 0 to 100 % of the loan</source>
        <translation>les points doivent être de 0 à 100 % du prêt</translation>
    </message>
    <message>
        <source>the first payment date is not a valid date</source>
        <translation>la date de la première échéance n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>the loan date is not a valid date</source>
        <translation>la date du prêt n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>the loan date must come before the first payment</source>
        <translation>la date du prêt doit précéder la première échéance</translation>
    </message>
    <message numerus="yes">
        <source>the payments of %n year(s) from %1 would run past %2: the first payment can be %3 at the latest</source>
        <translation>
            <numerusform>les échéances de %n an à partir du %1 iraient au-delà du %2&#xa0;: la première échéance peut être au plus tard le %3</numerusform>
            <numerusform>les échéances de %n ans à partir du %1 iraient au-delà du %2&#xa0;: la première échéance peut être au plus tard le %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Refinance</name>
    <message>
        <source>the fees must be 0 or more</source>
        <translation>les frais doivent être de 0 ou plus</translation>
    </message>
    <message>
        <source>the day of refinancing is not a valid date</source>
        <translation>le jour du refinancement n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>the loan is paid off by then: there is nothing to refinance</source>
        <translation>le prêt est remboursé d&apos;ici là&#xa0;: il n&apos;y a rien à refinancer</translation>
    </message>
    <message>
        <source>the new loan: %1</source>
        <translation>le nouveau prêt&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>years and months</comment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 payment(s)</source>
        <translation>
            <numerusform>%1 échéance</numerusform>
            <numerusform>%1 échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>paid</comment>
        <translation>chaque mois</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>deux fois par mois</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>toutes les deux semaines</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>quarterly</source>
        <translation>chaque trimestre</translation>
    </message>
    <message>
        <source>twice a year</source>
        <comment>paid</comment>
        <translation>deux fois par an</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>paid</comment>
        <translation>chaque année</translation>
    </message>
    <message>
        <source>every two weeks, accelerated</source>
        <translation>toutes les deux semaines, accéléré</translation>
    </message>
    <message>
        <source>weekly, accelerated</source>
        <translation>chaque semaine, accéléré</translation>
    </message>
    <message>
        <source>with each payment</source>
        <translation>à chaque échéance</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>compounded</comment>
        <translation>chaque mois</translation>
    </message>
    <message>
        <source>twice a year</source>
        <comment>compounded</comment>
        <translation>deux fois par an</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>compounded</comment>
        <translation>chaque année</translation>
    </message>
    <message>
        <source>daily, 365-day year</source>
        <translation>chaque jour, année de 365 jours</translation>
    </message>
    <message>
        <source>daily, 360-day year</source>
        <translation>chaque jour, année de 360 jours</translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>%1 at %2 for %3</source>
        <comment>amount, rate, term</comment>
        <translation>%1 à %2 sur %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>heading: loan</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>What changed at the payment: a lump sum, a new rate, a payment holiday</source>
        <translation>Ce qui a changé à l&apos;échéance&#xa0;: un remboursement anticipé, un nouveau taux, un report d&apos;échéance</translation>
    </message>
    <message>
        <source>No</source>
        <comment>column: the payment&apos;s number</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>The payment&apos;s number, or the year</source>
        <translation>Le numéro de l&apos;échéance, ou l&apos;année</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>The payment&apos;s date</source>
        <translation>La date de l&apos;échéance</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>column</comment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>The regular monthly payment; the last one settles what is left</source>
        <translation>La mensualité régulière&#xa0;; la dernière règle le solde</translation>
    </message>
    <message>
        <source>The regular payment; the last one settles what is left</source>
        <translation>L&apos;échéance régulière&#xa0;; la dernière règle le solde</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>column</comment>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>The interest of the month, on the balance before the payment</source>
        <translation>Les intérêts du mois, sur le capital restant dû avant l&apos;échéance</translation>
    </message>
    <message>
        <source>The interest of the period, on the balance before the payment</source>
        <translation>Les intérêts de la période, sur le capital restant dû avant l&apos;échéance</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>column</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>What the payment and the extra repay of the loan</source>
        <translation>Ce que l&apos;échéance et le supplément remboursent du prêt</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>column</comment>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>The extra payment</source>
        <translation>Le versement supplémentaire</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>column</comment>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>What is still owed after the payment</source>
        <translation>Ce qui reste dû après l&apos;échéance</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>column</comment>
        <translation>Taux</translation>
    </message>
    <message>
        <source>The annual rate of the payment&apos;s interest</source>
        <translation>Le taux annuel des intérêts de l&apos;échéance</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>line</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Year %1</source>
        <comment>line</comment>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Term</source>
        <comment>summary</comment>
        <translation>Durée</translation>
    </message>
    <message>
        <source> (half the monthly payment of %1)</source>
        <translation> (la moitié de la mensualité de %1)</translation>
    </message>
    <message>
        <source> (a quarter of the monthly payment of %1)</source>
        <translation> (le quart de la mensualité de %1)</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Périodicité des échéances</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Intérêts capitalisés</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>summary</comment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Chaque échéance</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Date du prêt</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Date de la première échéance</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Supplément mensuel</translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation>Versement supplémentaire chaque mois</translation>
    </message>
    <message>
        <source>Extra each payment</source>
        <translation>Supplément par échéance</translation>
    </message>
    <message>
        <source>Extra with each payment</source>
        <translation>Versement supplémentaire à chaque échéance</translation>
    </message>
    <message>
        <source>Payments</source>
        <comment>summary</comment>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Last payment date</source>
        <translation>Date de la dernière échéance</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Échéances économisées</translation>
    </message>
    <message>
        <source>Interest added</source>
        <translation>Intérêts ajoutés</translation>
    </message>
    <message>
        <source>Interest the extra payment adds</source>
        <translation>Intérêts qu&apos;ajoute le versement supplémentaire</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Fees at the start</source>
        <translation>Frais au départ</translation>
    </message>
    <message>
        <source>Fees paid at the start</source>
        <translation>Frais payés au départ</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>summary</comment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Points paid at the start</source>
        <translation>Points payés au départ</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge, as the European Union reckons it</source>
        <translation>Taux annuel effectif global, tel que l&apos;Union européenne le calcule</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>date: change</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>date: change (effect)</comment>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>The first period is %1 longer than a regular one: their interest, %2, is added to the first payment.</source>
        <translation>La première période dure %1 de plus qu&apos;une période normale&#xa0;: leurs intérêts, %2, s&apos;ajoutent à la première échéance.</translation>
    </message>
    <message>
        <source>The first period is %1 shorter than a regular one: their interest, %2, is taken off the first payment.</source>
        <translation>La première période dure %1 de moins qu&apos;une période normale&#xa0;: leurs intérêts, %2, sont déduits de la première échéance.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest: the last payment repays the rest of the loan, %1 on %2.</source>
        <translation>L&apos;échéance ne couvre pas les intérêts&#xa0;: la dernière échéance rembourse le reste du prêt, %1 le %2.</translation>
    </message>
    <message>
        <source>The payment only pays the interest and repays nothing of the loan: the last payment repays all of it, %1 on %2.</source>
        <translation>L&apos;échéance ne paie que les intérêts et ne rembourse rien du prêt&#xa0;: la dernière échéance rembourse tout, %1 le %2.</translation>
    </message>
    <message>
        <source>The last payment, %1 on %2, is more than twice the regular payment.</source>
        <translation>La dernière échéance, %1 le %2, dépasse le double de l&apos;échéance normale.</translation>
    </message>
    <message>
        <source>The schedule of this loan cannot be calculated: its amounts grow beyond what can be held to the cent.</source>
        <translation>Le tableau d&apos;amortissement de ce prêt ne peut pas être calculé&#xa0;: ses montants dépassent ce qui se tient au centime près.</translation>
    </message>
    <message>
        <source>This loan has no schedule: it needs an amount and a payment above zero and a term of 1 to 999 years.</source>
        <translation>Ce prêt n&apos;a pas de tableau d&apos;amortissement&#xa0;: il lui faut un montant et une échéance supérieurs à zéro et une durée de 1 à 999 ans.</translation>
    </message>
    <message>
        <source>The extra payment is too large to lay the loan out.</source>
        <translation>Le versement supplémentaire est trop élevé pour établir le tableau du prêt.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with these terms: %1.</source>
        <translation>Le tableau de ce prêt ne peut pas être établi avec ces conditions&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with that change: %1.</source>
        <translation>Le tableau de ce prêt ne peut pas être établi avec cette modification&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This loan cannot be laid out with that extra payment.</source>
        <translation>Le tableau de ce prêt ne peut pas être établi avec ce versement supplémentaire.</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>chart</comment>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Échéances par an</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>legend</comment>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>legend</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>legend</comment>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Rest the pointer on a year to see its figures.</source>
        <translation>Placez le pointeur sur une année pour voir ses chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>A mark on the balance line shows the payment where a change applies.</source>
        <translation>
            <numerusform>Une marque sur la courbe du capital restant dû montre l&apos;échéance où une modification s&apos;applique.</numerusform>
            <numerusform>Des marques sur la courbe du capital restant dû montrent les %n échéances où une modification s&apos;applique.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chart of the balance and of each year&apos;s interest and principal. The balance falls from %1 to %2 over %3, the last payment on %4. In the first year %5 goes to interest and %6 to principal; in the last year %7 to interest and %8 to principal. The most interest paid in one year is %9. The table lists every figure.</source>
        <translation>Graphique du capital restant dû, des intérêts et de l&apos;amortissement de chaque année. Le capital restant dû passe de %1 à %2 en %3, la dernière échéance le %4. La première année, %5 vont aux intérêts et %6 à l&apos;amortissement&#xa0;; la dernière année, %7 aux intérêts et %8 à l&apos;amortissement. Les intérêts les plus élevés d&apos;une année sont de %9. Le tableau donne chaque chiffre.</translation>
    </message>
    <message>
        <source>interest %1, principal %2,</source>
        <translation>intérêts %1, amortissement %2,</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>capital restant dû %1</translation>
    </message>
    <message>
        <source>%1 (to %2):</source>
        <comment>calendar year</comment>
        <translation>%1 (jusqu&apos;au %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Year %1 (to %2):</source>
        <translation>Année %1 (jusqu&apos;au %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Plan</source>
        <comment>column</comment>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>How often the loan is paid</source>
        <translation>À quelle fréquence le prêt est remboursé</translation>
    </message>
    <message>
        <source>Each regular payment of the plan</source>
        <translation>Chaque échéance régulière de la périodicité</translation>
    </message>
    <message>
        <source>Payments</source>
        <comment>column</comment>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>How many payments repay the loan</source>
        <translation>Combien d&apos;échéances remboursent le prêt</translation>
    </message>
    <message>
        <source>Payoff</source>
        <comment>column</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The date of the last payment</source>
        <translation>La date de la dernière échéance</translation>
    </message>
    <message>
        <source>All the interest paid under the plan</source>
        <translation>Tous les intérêts payés selon cette périodicité</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>column</comment>
        <translation>Économie</translation>
    </message>
    <message>
        <source>The interest saved against paying monthly</source>
        <translation>Les intérêts économisés par rapport au paiement mensuel</translation>
    </message>
    <message>
        <source>The accelerated plans pay half the monthly payment every two weeks, or a quarter of it every week. A year has 26 two-week periods, so they pay the equivalent of 13 monthly payments a year instead of 12: the extra payment goes to the principal, and the loan ends years sooner with less interest.</source>
        <translation>Les périodicités accélérées paient la moitié de la mensualité toutes les deux semaines, ou le quart chaque semaine. Une année compte 26 périodes de deux semaines&#xa0;: elles paient donc l&apos;équivalent de 13 mensualités par an au lieu de 12&#xa0;; le supplément va à l&apos;amortissement, et le prêt se termine des années plus tôt avec moins d&apos;intérêts.</translation>
    </message>
    <message>
        <source>Payment plans side by side</source>
        <translation>Périodicités côte à côte</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Changes:</source>
        <translation>Modifications&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>caption: value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>heading: loan</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
