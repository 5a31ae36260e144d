<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CalcModes</name>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Ans</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas des montants&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas des taux&#xa0;:</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>PMT:</source>
        <translation>Éch.&#xa0;:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Ans&#xa0;:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taux&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Pas des mensualités&#xa0;:</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants de prêt</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité&#xa0;:</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Éch. / Taux</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d’intérêt</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Prêt / Éch.</translation>
    </message>
</context>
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
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel à l&apos;américaine (APR)</translation>
    </message>
</context>
<context>
    <name>LoanCost</name>
    <message>
        <source>the advance must be above 0</source>
        <translation>le versement des fonds doit être supérieur à 0</translation>
    </message>
    <message>
        <source>the advance date is not a valid date</source>
        <translation>la date du versement des fonds n’est pas une date valide</translation>
    </message>
    <message>
        <source>the payments are not in date order</source>
        <translation>les paiements ne sont pas dans l’ordre des dates</translation>
    </message>
    <message>
        <source>there is no payment above 0</source>
        <translation>il n’y a aucun paiement supérieur à 0</translation>
    </message>
    <message>
        <source>the first date of a group is not a valid date</source>
        <translation>la première date d’un groupe n’est pas une date valide</translation>
    </message>
    <message>
        <source>a payment is below 0</source>
        <translation>un paiement est inférieur à 0</translation>
    </message>
    <message>
        <source>a payment date is not a valid date</source>
        <translation>une date de paiement n’est pas une date valide</translation>
    </message>
    <message>
        <source>a payment comes before the advance</source>
        <translation>un paiement précède le versement des fonds</translation>
    </message>
    <message>
        <source>a payment&apos;s day of the month does not fit its date</source>
        <translation>le jour du mois d’un paiement ne correspond pas à sa date</translation>
    </message>
    <message>
        <source>a group holds one payment or more (a single payment one)</source>
        <translation>un groupe compte un paiement ou plus (un paiement unique, un seul)</translation>
    </message>
    <message>
        <source>a payment date lies beyond the year 9999</source>
        <translation>une date de paiement dépasse l’an 9999</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>gives a %1 with a control character or a line break, which a name cannot hold</source>
        <translation>donne un %1 avec un caractère de contrôle ou un saut de ligne, qu’un nom ne peut pas contenir</translation>
    </message>
    <message>
        <source>gives %1 as %2: the loan amount must be above 0 and at most %3 cents</source>
        <translation>donne %1 à %2&#xa0;: le montant du prêt doit être supérieur à 0 et d’au plus %3 centimes</translation>
    </message>
    <message>
        <source>gives %1 as %2: the rate must be at most 9000000000 percent</source>
        <translation>donne %1 à %2&#xa0;: le taux doit être d’au plus 9000000000 pour cent</translation>
    </message>
    <message>
        <source>gives %1 as %2: the term must be from 1 to 999 years</source>
        <translation>donne %1 à %2&#xa0;: la durée doit être de 1 à 999 ans</translation>
    </message>
    <message>
        <source>gives %1 as %2: the payment must be from 0 to %3 cents</source>
        <translation>donne %1 à %2&#xa0;: l’échéance doit être de 0 à %3 centimes</translation>
    </message>
    <message>
        <source>gives %1 as %2: the extra payment must be from 0 to %3 cents</source>
        <translation>donne %1 à %2&#xa0;: le versement supplémentaire doit être de 0 à %3 centimes</translation>
    </message>
    <message>
        <source>gives %1 and %2 as 0: a loan needs a payment above 0</source>
        <translation>donne %1 et %2 à 0&#xa0;: un prêt demande une échéance supérieure à 0</translation>
    </message>
    <message>
        <source>gives %1 as %2: the fees must be from 0 to %3 cents</source>
        <translation>donne %1 à %2&#xa0;: les frais doivent être de 0 à %3 centimes</translation>
    </message>
    <message>
        <source>gives %1 as %2: the points must be from 0 to 100 percent</source>
        <translation>donne %1 à %2&#xa0;: les points doivent être de 0 à 100 pour cent</translation>
    </message>
    <message>
        <source>gives %1 that cannot apply: %2</source>
        <translation>donne des %1 qui ne peuvent pas s’appliquer&#xa0;: %2</translation>
    </message>
    <message>
        <source>gives a loan that cannot be laid out: %1</source>
        <translation>donne un prêt dont le tableau ne peut pas être établi&#xa0;: %1</translation>
    </message>
    <message>
        <source>has no %1 (%2), which every loan needs</source>
        <translation>n’a pas de %1 (%2), dont tout prêt a besoin</translation>
    </message>
    <message>
        <source>gives %1 as %2, far beyond any %3</source>
        <translation>donne %1 à %2, bien au-delà de tout nombre de %3</translation>
    </message>
    <message>
        <source>gives %1 as %2, where a whole number (%3) belongs</source>
        <translation>donne %1 à %2, là où il faut un nombre entier (%3)</translation>
    </message>
    <message>
        <source>gives %1 as %2, where true or false belongs</source>
        <translation>donne %1 à %2, là où il faut true ou false</translation>
    </message>
    <message>
        <source>gives %1 as %2, where a text (%3) belongs</source>
        <translation>donne %1 à %2, là où il faut un texte (%3)</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>un nombre à décimales</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>“%1” %2</source>
        <comment>file name, reason</comment>
        <translation>«&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <comment>where a damaged file goes wrong</comment>
        <translation>la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>is damaged at %1: the text is not valid UTF-8</source>
        <translation>est endommagé à %1&#xa0;: le texte n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>nests lists or objects more than %1 deep, which no loan file does</source>
        <translation>imbrique des listes ou des objets sur plus de %1 niveaux, ce qu’aucun fichier de prêt ne fait</translation>
    </message>
    <message>
        <source>holds the member %1 twice in one object</source>
        <translation>contient deux fois le membre %1 dans un même objet</translation>
    </message>
    <message>
        <source>is damaged at %1: the text ends before the loan does</source>
        <translation>est endommagé à %1&#xa0;: le texte finit avant le prêt</translation>
    </message>
    <message>
        <source>is damaged at %1: this is not well-formed JSON text</source>
        <translation>est endommagé à %1&#xa0;: ce n’est pas du texte JSON bien formé</translation>
    </message>
    <message>
        <source>holds a number too large to be read</source>
        <translation>contient un nombre trop grand pour être lu</translation>
    </message>
    <message>
        <source>is not well-formed JSON text</source>
        <translation>n’est pas du texte JSON bien formé</translation>
    </message>
    <message>
        <source>gives %1 as something other than a list</source>
        <translation>donne %1 sous une autre forme qu’une liste</translation>
    </message>
    <message>
        <source>gives an entry of %1 that is not an object with a date and a kind</source>
        <translation>donne une entrée de %1 qui n’est pas un objet avec une date et un genre</translation>
    </message>
    <message>
        <source>what the change does</source>
        <translation>ce que fait la modification</translation>
    </message>
    <message>
        <source>the kind of change, such as &quot;lump-sum&quot;</source>
        <translation>le genre de modification, comme «&#xa0;lump-sum&#xa0;»</translation>
    </message>
    <message>
        <source>gives a change of kind %1, which is no kind of change this program knows</source>
        <translation>donne une modification du genre %1, que le programme ne connaît pas</translation>
    </message>
    <message>
        <source>the change&apos;s date</source>
        <translation>la date de la modification</translation>
    </message>
    <message>
        <source>a date such as &quot;2030-06-15&quot;</source>
        <translation>une date comme «&#xa0;2030-06-15&#xa0;»</translation>
    </message>
    <message>
        <source>gives a change dated %1, which is not a date of the form YYYY-MM-DD</source>
        <translation>donne une modification datée %1, qui n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>the change&apos;s amount in cents</source>
        <translation>le montant de la modification en centimes</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>centimes</translation>
    </message>
    <message>
        <source>the new annual rate in percent</source>
        <translation>le nouveau taux annuel en pour cent</translation>
    </message>
    <message>
        <source>the annual rate in percent, such as &quot;6.5&quot;</source>
        <translation>le taux annuel en pour cent, comme «&#xa0;6.5&#xa0;»</translation>
    </message>
    <message>
        <source>gives a new rate of %1, which is not a plain decimal number such as &quot;6.5&quot;</source>
        <translation>donne un nouveau taux de %1, qui n’est pas un décimal simple comme «&#xa0;6.5&#xa0;»</translation>
    </message>
    <message>
        <source>is not a loan file: it holds no loan</source>
        <translation>n’est pas un fichier de prêt&#xa0;: il ne contient aucun prêt</translation>
    </message>
    <message>
        <source>is not a loan file: it does not say %1: %2</source>
        <translation>n’est pas un fichier de prêt&#xa0;: il ne dit pas %1: %2</translation>
    </message>
    <message>
        <source>the file&apos;s version</source>
        <translation>la version du fichier</translation>
    </message>
    <message>
        <source>the file&apos;s version, such as &quot;1.0&quot;</source>
        <translation>la version du fichier, comme «&#xa0;1.0&#xa0;»</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is no version of the loan file</source>
        <translation>donne %1 à %2, qui n’est aucune version du fichier de prêt</translation>
    </message>
    <message>
        <source>was written by a newer version of the program (loan file version %1; this version reads %2 to %3.x)</source>
        <translation>a été écrit par une version plus récente du programme (fichier de prêt version %1&#xa0;; cette version lit %2 à %3.x)</translation>
    </message>
    <message>
        <source>the loan&apos;s name</source>
        <translation>le nom du prêt</translation>
    </message>
    <message>
        <source>the loan amount in cents</source>
        <translation>le montant du prêt en centimes</translation>
    </message>
    <message>
        <source>amount in cents</source>
        <translation>montant en centimes</translation>
    </message>
    <message>
        <source>the annual rate in percent</source>
        <translation>le taux annuel en pour cent</translation>
    </message>
    <message>
        <source>the annual rate in percent, such as &quot;8.75&quot;</source>
        <translation>le taux annuel en pour cent, comme «&#xa0;8.75&#xa0;»</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a plain decimal number such as &quot;8.75&quot;</source>
        <translation>donne %1 à %2, qui n’est pas un décimal simple comme «&#xa0;8.75&#xa0;»</translation>
    </message>
    <message>
        <source>the term in years</source>
        <translation>la durée en années</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>the monthly payment in cents</source>
        <translation>la mensualité en centimes</translation>
    </message>
    <message>
        <source>the first payment&apos;s date</source>
        <translation>la date de la première échéance</translation>
    </message>
    <message>
        <source>a date such as &quot;2027-01-01&quot;</source>
        <translation>une date comme «&#xa0;2027-01-01&#xa0;»</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a date of the form YYYY-MM-DD</source>
        <translation>donne %1 à %2, qui n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>how often the loan is paid</source>
        <translation>la périodicité du remboursement</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not one of %3</source>
        <translation>donne %1 à %2, qui n’est pas l’une des valeurs %3</translation>
    </message>
    <message>
        <source>how the interest compounds</source>
        <translation>la capitalisation des intérêts</translation>
    </message>
    <message>
        <source>a date such as &quot;2026-12-15&quot;</source>
        <translation>une date comme «&#xa0;2026-12-15&#xa0;»</translation>
    </message>
    <message>
        <source>points in percent of the loan, such as &quot;1.5&quot;</source>
        <translation>les points en pour cent du prêt, comme «&#xa0;1.5&#xa0;»</translation>
    </message>
    <message>
        <source>gives %1 as %2, which is not a plain decimal number such as &quot;1.5&quot;</source>
        <translation>donne %1 à %2, qui n’est pas un décimal simple comme «&#xa0;1.5&#xa0;»</translation>
    </message>
    <message>
        <source>does not fit in memory</source>
        <translation>ne tient pas en mémoire</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is a folder, not a loan file</source>
        <translation>est un dossier, pas un fichier de prêt</translation>
    </message>
    <message>
        <source>is too large to be a loan file (a loan file is at most %1 KB)</source>
        <translation>est trop grand pour un fichier de prêt (un fichier de prêt fait au plus %1 Ko)</translation>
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
    <name>PeriodicRate</name>
    <message>
        <source>interest by the day has no periodic rate</source>
        <translation>des intérêts au jour le jour n’ont pas de taux périodique</translation>
    </message>
    <message>
        <source>the rate must be above -100 % of a compounding period</source>
        <translation>le taux doit être supérieur à -100 % d’une période de capitalisation</translation>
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
    <name>RefinanceText</name>
    <message>
        <source>never</source>
        <comment>break-even</comment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>month %1 (%2)</source>
        <translation>mois %1 (%2)</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <translation>échéance %1 (%2)</translation>
    </message>
    <message>
        <source>Balance then</source>
        <translation>Capital restant dû alors</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Échéances payées</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Échéance actuelle</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Nouvelle échéance</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message>
        <source>Saving each payment</source>
        <translation>Économie par échéance</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Lifetime saving</source>
        <translation>Économie sur la durée</translation>
    </message>
    <message>
        <source>This loan cannot be refinanced on these terms: %1.</source>
        <translation>Ce prêt ne peut pas être refinancé à ces conditions : %1.</translation>
    </message>
    <message>
        <source>the amounts are too large to hold to the cent</source>
        <translation>les montants sont trop grands pour être tenus au centime près</translation>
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
        <source>The fees or the points are too large to lay the loan out.</source>
        <translation>Les frais ou les points sont trop élevés pour établir le tableau du prêt.</translation>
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
    <message>
        <source>--payments &apos;%1&apos;: %2</source>
        <translation>--payments &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>not of the form COUNT:AMOUNT:FREQUENCY:FIRST-DATE</source>
        <translation>pas de la forme NOMBRE:MONTANT:FRÉQUENCE:PREMIÈRE-DATE</translation>
    </message>
    <message>
        <source>the count &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>le nombre &apos;%1&apos; n&apos;est pas un entier de 1 à %2</translation>
    </message>
    <message>
        <source>the amount &apos;%1&apos; is not a plain decimal amount above 0</source>
        <translation>le montant &apos;%1&apos; n&apos;est pas un montant décimal simple supérieur à 0</translation>
    </message>
    <message>
        <source>the frequency &apos;%1&apos; is not one of %2</source>
        <translation>la fréquence &apos;%1&apos; n&apos;est pas l&apos;une de %2</translation>
    </message>
    <message>
        <source>a single payment has the count 1</source>
        <translation>un paiement unique a le nombre 1</translation>
    </message>
    <message>
        <source>the date &apos;%1&apos; is not of the form YYYY-MM-DD</source>
        <translation>la date &apos;%1&apos; n&apos;est pas de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount above 0</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un montant décimal simple supérieur à 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--apr needs at least one --payments group</source>
        <translation>--apr demande au moins un groupe --payments</translation>
    </message>
    <message>
        <source>--payments &apos;%1&apos;: the first payment comes before the advance on %2</source>
        <translation>--payments &apos;%1&apos;&#xa0;: le premier paiement précède le versement des fonds du %2</translation>
    </message>
    <message>
        <source>--payments &apos;%1&apos;: the group begins on %2, not after the group before it, which ends on %3</source>
        <translation>--payments &apos;%1&apos;&#xa0;: le groupe commence le %2, pas après le groupe précédent, qui finit le %3</translation>
    </message>
    <message>
        <source>Unit period</source>
        <translation>Période unitaire</translation>
    </message>
    <message>
        <source>%1, %2 a year</source>
        <comment>unit period, units a year</comment>
        <translation>%1, %2 par an</translation>
    </message>
    <message>
        <source>First payment</source>
        <comment>apr</comment>
        <translation>Premier paiement</translation>
    </message>
    <message>
        <source>after %1</source>
        <comment>unit periods</comment>
        <translation>après %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>days from the advance over 365</source>
        <translation>jours depuis le versement des fonds divisés par 365</translation>
    </message>
    <message>
        <source>%1 days, %2 years</source>
        <comment>days, fractional years</comment>
        <translation>%1 jours, %2 ans</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not of the form YYYY-MM-DD:%3</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas de la forme AAAA-MM-JJ:%3</translation>
    </message>
    <message>
        <source>%1 can be given only once</source>
        <translation>%1 ne se donne qu&apos;une fois</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage above -1200</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un pourcentage décimal simple supérieur à -1200</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month from 1 to 12</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un mois de 1 à 12</translation>
    </message>
    <message>
        <source>%1 and %2 go together</source>
        <translation>%1 et %2 vont ensemble</translation>
    </message>
    <message>
        <source>--extra-until %1 is before --extra-from %2</source>
        <translation>--extra-until %1 précède --extra-from %2</translation>
    </message>
    <message>
        <source>%1 is dated after the loan&apos;s last payment, on %2; it changes nothing</source>
        <translation>%1 est daté après la dernière échéance du prêt, le %2&#xa0;; il ne change rien</translation>
    </message>
    <message>
        <source>%1 is dated before the loan&apos;s first payment, on %2; it changes nothing</source>
        <translation>%1 est daté avant la première échéance du prêt, le %2&#xa0;; il ne change rien</translation>
    </message>
    <message>
        <source>--payoff-by: no extra pays the loan off by %1; the earliest date it can be paid off is %2</source>
        <translation>--payoff-by&#xa0;: aucun supplément ne rembourse le prêt d&apos;ici le %1&#xa0;; il peut être remboursé au plus tôt le %2</translation>
    </message>
    <message>
        <source>Extra needed to pay off by %1: %2 each payment</source>
        <translation>Supplément nécessaire pour rembourser d&apos;ici le %1&#xa0;: %2 par échéance</translation>
    </message>
    <message>
        <source>warning: The number of years must be between 1 and 999. The table is computed for %1 years, as the window computes it.</source>
        <translation>avertissement&#xa0;: Le nombre d&apos;années doit être compris entre 1 et 999. Le tableau est calculé pour %1 ans, comme la fenêtre le calcule.</translation>
    </message>
    <message>
        <source>warning: The number of years must be greater than 0. A term of 0 is taken as 30 years, as the window takes it.</source>
        <translation>avertissement&#xa0;: Le nombre d&apos;années doit être supérieur à 0. Une durée de 0 compte pour 30 ans, comme dans la fenêtre.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount up to %3</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un montant décimal simple jusqu&apos;à %3</translation>
    </message>
    <message>
        <source>%1: the amount must be above 0</source>
        <translation>%1&#xa0;: le montant doit être supérieur à 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of years from 1 to 999</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre entier d&apos;années de 1 à 999</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un pourcentage décimal simple</translation>
    </message>
    <message>
        <source>%1: the rate must be above %2 with this plan and compounding</source>
        <translation>%1&#xa0;: avec cette périodicité et cette capitalisation, le taux doit être supérieur à %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal amount of 0 or more</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un montant décimal simple de 0 ou plus</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a plain decimal percentage from 0 to 100</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un pourcentage décimal simple de 0 à 100</translation>
    </message>
    <message>
        <source>the payment and the extra payment must add up to more than 0</source>
        <translation>l&apos;échéance et le versement supplémentaire doivent faire ensemble plus de 0</translation>
    </message>
    <message>
        <source>%1: the loan date %2 must come before the first payment, %3</source>
        <translation>%1&#xa0;: la date du prêt %2 doit précéder la première échéance, le %3</translation>
    </message>
    <message>
        <source>the monthly payment of this loan cannot be computed from its amount, rate and term; give one with --payment</source>
        <translation>la mensualité de ce prêt ne peut pas être calculée à partir de son montant, de son taux et de sa durée&#xa0;; donnez-en une avec --payment</translation>
    </message>
    <message>
        <source>the monthly payment of this loan is too large to hold; give one with --payment</source>
        <translation>la mensualité de ce prêt est trop élevée&#xa0;; donnez-en une avec --payment</translation>
    </message>
    <message>
        <source>the monthly payment of this loan comes to %1, which repays nothing; give one with --payment</source>
        <translation>la mensualité de ce prêt s&apos;élève à %1, ce qui ne rembourse rien&#xa0;; donnez-en une avec --payment</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d&apos;écrire la sortie</translation>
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
        <translation>Mode et prêt (les nombres s&apos;écrivent avec «&#xa0;.&#xa0;» comme séparateur décimal, quels que soient
les paramètres régionaux&#xa0;; seules les données dont le mode a besoin sont lues, comme dans la
fenêtre)&#xa0;:
  --mode payments|loans|rates   ce que contiennent les cellules intérieures (par défaut
                                payments)&#xa0;: les échéances selon les montants et les taux,
                                les montants selon les échéances et les taux, ou les taux
                                selon les montants et les échéances
  --loan X                      montant du prêt (par défaut 100000)
  --years X                     durée en années entières (par défaut 30)
  --rate X                      taux d&apos;intérêt annuel en pour cent (par défaut 8.75)
  --payment X                   mensualité (par défaut 786.7)
  --loan-step N                 pas du montant 0..8&#xa0;: 100 250 500 1000 2000 2500 3000 4000
                                5000 (par défaut 3)
  --rate-step N                 pas du taux 0..8 en points&#xa0;: .10 .125 .20 .25 .333 .375 .50
                                .75 1.0 (par défaut 3)
  --payment-step N              pas de l&apos;échéance 0..8&#xa0;: 10 25 50 75 100 125 150 175 200
                                (par défaut 3)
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
        <translation>Tableau d&apos;amortissement (exact au centime&#xa0;: les intérêts de chaque mois sont le capital
restant dû fois le taux / 1200, arrondis au plus proche, la moitié loin de zéro, et la
dernière échéance de la durée règle le solde)&#xa0;:
  --schedule                    affiche le tableau d&apos;amortissement du prêt donné par
                                --loan, --years, --rate et --payment&#xa0;: pour chaque échéance
                                son numéro, sa date, l&apos;échéance, les intérêts,
                                l&apos;amortissement, le versement supplémentaire et le capital
                                restant dû après elle, puis les totaux
  --payment P                   avec --schedule, vaut par défaut l&apos;échéance que la grille
                                des échéances montre pour le montant, les années et le taux,
                                au centime&#xa0;; pour une autre périodicité ou capitalisation,
                                l&apos;échéance constante du prêt, arrondie au centime
  --extra E                     un versement supplémentaire chaque mois (par défaut 0)&#xa0;; les
                                totaux disent alors ce qu&apos;il économise par rapport au même
                                prêt sans lui
  --first-payment AAAA-MM-JJ    la date de la première échéance (par défaut&#xa0;: le premier
                                jour du mois prochain, heure locale)&#xa0;; les suivantes tombent
                                le même jour des mois suivants, ou le dernier jour d&apos;un mois
  --by-year                     une ligne par année (date de sa dernière échéance, ses
                                sommes et le capital restant dû à sa fin) au lieu d&apos;une par
                                échéance
  --by-calendar-year            une ligne par année civile des dates d&apos;échéance (ce que
                                montrent les relevés fiscaux&#xa0;: les intérêts payés en 2027)
  --frequency PLAN              la périodicité du remboursement (par défaut monthly)&#xa0;:
                                monthly (chaque mois), semi-monthly (deux fois par mois, le
                                jour j de la première échéance et j + 15, ou j - 15 et j),
                                biweekly (tous les 14 jours), weekly (chaque semaine),
                                quarterly (chaque trimestre), semi-annual (deux fois par
                                an), annual (chaque année), accelerated-biweekly (tous les 14
                                jours la moitié de la mensualité), accelerated-weekly (tous
                                les 7 jours le quart)&#xa0;; la durée compte les années fois les
                                échéances par an, et les périodicités accélérées finissent
                                plus tôt. Avec une périodicité accélérée, --payment est la
                                mensualité.
  --compounding HOW             la capitalisation des intérêts (par défaut per-payment&#xa0;: le
                                taux / 100 / échéances par an)&#xa0;: per-payment, monthly,
                                semi-annual, annual, daily-365 ou daily-360 (les intérêts de
                                chaque période sont le capital restant dû fois le taux / 100
                                fois ses jours / 365 ou 360)
  --loan-date AAAA-MM-JJ        le jour du versement des fonds, avant la première échéance
                                (par défaut une période avant elle)&#xa0;; les jours entre les
                                deux portent des intérêts simples sur 365 jours, ajoutés à
                                (ou déduits de) la première échéance et ses intérêts
  --plans                       au lieu du tableau, le prêt selon les périodicités chaque
                                mois, deux fois par mois, toutes les deux semaines, toutes
                                les deux semaines accéléré, chaque semaine et chaque semaine
                                accéléré côte à côte&#xa0;: pour chacune l&apos;échéance, le nombre
                                d&apos;échéances, la dernière échéance, le total des intérêts et
                                les intérêts économisés par rapport au paiement mensuel (tsv
                                et csv&#xa0;: Plan, Payment, Payments, Payoff, Interest, Saved)
  --fees MONTANT                frais payés au versement des fonds (par défaut 0)
  --points POURCENT             points payés alors, en pour cent du prêt, de 0 à 100 (par
                                défaut 0)
                                Avec des frais ou des points, le rapport texte finit par les
                                informations que les prêteurs impriment&#xa0;: le taux annuel à
                                l&apos;américaine (la méthode actuarielle, comme --apr), le coût
                                du crédit (les intérêts, les frais et les points), le
                                montant financé (le prêt moins les frais et les points), le
                                total des échéances et le TAEG européen
  --disclosure                  tsv et csv&#xa0;: après la ligne Total, les lignes APR, APRC,
                                Finance charge et Amount financed (les taux en pourcentages
                                simples à 4 décimales, vides là où aucun taux ne convient)
  Avec --schedule, chaque nombre est un décimal simple (un signe au choix, pas d&apos;exposant)&#xa0;:
  le prêt, l&apos;échéance et le supplément arrondis au centime, le taux à 9 décimales, les années
  entières de 1 à 999. Un «&#xa0;-&#xa0;» rend un nombre négatif même s&apos;il s&apos;arrondit à 0. Le prêt et
  l&apos;échéance plus le supplément doivent être supérieurs à 0, et aucune échéance ne peut tomber
  après le 9999-12-31. Une échéance qui ne couvre pas les intérêts du premier mois est
  permise&#xa0;: le capital restant dû augmente et la dernière échéance le rembourse, ce que le
  rapport texte dit sous son résumé (tsv et csv&#xa0;: la sortie d&apos;erreur standard). --mode et les
  options de pas ne s&apos;appliquent pas.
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
        <translation>Taux annuel d&apos;une suite de paiements&#xa0;:
  --apr                         affiche le taux annuel auquel les paiements remboursent les
                                fonds versés
  --advance MONTANT             le montant financé, versé en un jour (supérieur à 0)
  --advance-date AAAA-MM-JJ     le jour du versement
  --payments NOMBRE:MONTANT:FRÉQUENCE:PREMIÈRE-DATE
                                NOMBRE paiements égaux de MONTANT à partir de PREMIÈRE-DATE&#xa0;;
                                un groupe après l&apos;autre, chacun commençant après la fin du
                                précédent. FRÉQUENCE est monthly, semi-monthly (le jour j de
                                la première date et j + 15), biweekly, weekly, quarterly,
                                semi-annual, annual, every-4-weeks, every-2-months ou single
                                (un paiement à sa date, NOMBRE 1)
  --method us|eu                us (par défaut)&#xa0;: la méthode actuarielle des États-Unis, dont
                                la période unitaire est l&apos;intervalle le plus fréquent entre
                                les paiements (des paiements uniques à un mois d&apos;écart
                                forment une suite mensuelle) et dont les jours restants
                                comptent comme une fraction de celle-ci&#xa0;; le taux est le
                                taux de la période unitaire fois les périodes unitaires d&apos;une
                                année, à 2 décimales. eu&#xa0;: le TAEG européen, le taux annuel
                                effectif avec le temps de chaque paiement en jours depuis le
                                versement divisés par 365, à 1 décimale
  --explain                     affiche aussi la période unitaire, les périodes unitaires
                                d&apos;une année et la place du premier paiement (us), ou les
                                jours et les années jusqu&apos;au premier paiement (eu)
  Le texte écrit «&#xa0;Taux annuel à l&apos;américaine (APR)&#xa0;: 9,69%&#xa0;»&#xa0;; tsv et csv écrivent la ligne
  APR (ou APRC) avec le taux en pourcentage simple à 4 décimales («&#xa0;9.6857&#xa0;»). Un paiement
  avant le versement, l&apos;absence de paiements et un groupe qui empiète sur les dates du suivant
  sont un mauvais usage&#xa0;; là où aucun taux ne convient à la suite, la sortie d&apos;erreur standard
  le dit et le code de sortie est 3.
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
        <translation>Format des nombres (chaque option remplace un réglage des paramètres régionaux)&#xa0;:
  --currency-symbol S
  --positive-currency-pattern N 0 &quot;$1&quot;, 1 &quot;1$&quot;, 2 &quot;$ 1&quot;, 3 &quot;1 $&quot;
  --negative-currency-pattern N 0..15, les placements d&apos;un montant négatif&#xa0;; 0 est &quot;($1)&quot;
  --thousands-separator C
  --decimal-point C
  Un séparateur est un seul caractère&#xa0;: ni chiffre, ni signe, ni «&#xa0;e&#xa0;», «&#xa0;E&#xa0;» ou «&#xa0;%&#xa0;», et ni
  l&apos;autre séparateur ni le symbole monétaire. Le symbole ne contient ni chiffre ni signe. Les
  deux sont en UTF-8 sans caractère de contrôle.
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
        <translation>Sortie&#xa0;:
  --format text|tsv|csv         un tableau aligné (par défaut)&#xa0;; 12 lignes de 8 cellules
                                séparées par des tabulations&#xa0;; ou CSV. Les cellules de la
                                grille sont les textes de la fenêtre, chacune avec ses
                                espaces de tête (voir --plain).
                                Avec --schedule&#xa0;: text donne le titre, un tableau aligné
                                dans le format monétaire des paramètres régionaux avec une
                                ligne de total, puis le résumé et les avis, dans les mots
                                de la fenêtre&#xa0;; tsv et csv ont la ligne d&apos;en-tête No, Date,
                                Payment, Interest, Principal, Extra, Balance, une ligne par
                                mois (ou année) avec des dates ISO et des montants simples
                                («&#xa0;.&#xa0;» et deux décimales, «&#xa0;-&#xa0;» pour les négatifs, sans
                                groupement), et une dernière ligne Total avec les quatre
                                sommes&#xa0;; ces lignes sont en anglais dans toutes les langues
  --plain                       les cellules de la grille en décimaux simples pour les
                                scripts&#xa0;: sans symbole monétaire, «&#xa0;%&#xa0;», groupement ni
                                espaces, «&#xa0;.&#xa0;» comme séparateur décimal, «&#xa0;-&#xa0;» pour les
                                négatifs (les options du format des nombres ne s&apos;appliquent
                                pas)
  --help                        affiche cette aide et quitte
  --version                     affiche la version et quitte
  La langue des textes suit LANGUAGE, LC_ALL, LC_MESSAGES et LANG&#xa0;; les nombres suivent le
  format des paramètres régionaux et les options ci-dessus.
</translation>
    </message>
    <message>
        <source>Bad usage is an unknown option, a missing value, a number that cannot be read, a step or
pattern outside its range, a value of --mode or --format not listed, options that do not
go together, or a number format whose amounts could not be read back. The grid takes any
loan, rate, payment and term, as the window does: a term outside 1..999 years is computed
with a warning on standard error, and in the payments mode a term of 0 is taken as 30 years.
</source>
        <translation>Un mauvais usage est une option inconnue, une valeur manquante, un nombre illisible, un pas
ou un modèle hors de sa plage, une valeur de --mode ou de --format non listée, des options
qui ne vont pas ensemble, ou un format de nombres dont les montants ne pourraient pas être
relus. La grille accepte tout prêt, taux, échéance et durée, comme la fenêtre&#xa0;: une durée
hors de 1..999 ans est calculée avec un avertissement sur la sortie d&apos;erreur standard, et
dans le mode payments une durée de 0 compte pour 30 ans.
</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not valid UTF-8</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; holds a control character or a line separator</source>
        <translation>%1&#xa0;: &apos;%2&apos; contient un caractère de contrôle ou un séparateur de lignes</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one of %3</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not one character</source>
        <translation>%1&#xa0;: &apos;%2&apos; n&apos;est pas un seul caractère</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; cannot separate the digits of a number</source>
        <translation>%1&#xa0;: &apos;%2&apos; ne peut pas séparer les chiffres d&apos;un nombre</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; holds a digit or a sign, which would read as part of the amount</source>
        <translation>%1&#xa0;: &apos;%2&apos; contient un chiffre ou un signe, qui se liraient comme partie du montant</translation>
    </message>
    <message>
        <source>the thousands separator and the decimal point are both &apos;%1&apos;</source>
        <translation>le séparateur de milliers et le séparateur décimal sont tous deux &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator and the currency symbol are both &apos;%1&apos;</source>
        <translation>le séparateur de milliers et le symbole monétaire sont tous deux &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the decimal point and the currency symbol are both &apos;%1&apos;</source>
        <translation>le séparateur décimal et le symbole monétaire sont tous deux &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 ne s&apos;applique pas à %2</translation>
    </message>
    <message>
        <source>%1 does not apply to --plain, which writes plain decimals</source>
        <translation>%1 ne s&apos;applique pas à --plain, qui écrit des décimaux simples</translation>
    </message>
    <message>
        <source>--skip %1 is given twice: each date skips one payment, the first dated on or after it, so give each date once</source>
        <translation>--skip %1 est donné deux fois&#xa0;: chaque date reporte une échéance, la première datée de ce jour ou après, donnez donc chaque date une seule fois</translation>
    </message>
    <message>
        <source>--skip %1: “%2” has a payment holiday on that date already</source>
        <translation>--skip %1&#xa0;: «&#xa0;%2&#xa0;» a déjà un report d&apos;échéance à cette date</translation>
    </message>
    <message>
        <source>the %1 of %2 in “%3”</source>
        <translation>la modification %1 du %2 dans «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>cannot be saved: %1</source>
        <translation>ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>is a folder, not a loan file</source>
        <translation>est un dossier, pas un fichier de prêt</translation>
    </message>
    <message>
        <source>is a symbolic link, not a regular file; it is left as it is</source>
        <translation>est un lien symbolique, pas un fichier ordinaire&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>is not a regular file; it is left as it is</source>
        <translation>n&apos;est pas un fichier ordinaire&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>already exists; give --force to replace it</source>
        <translation>existe déjà&#xa0;; donnez --force pour le remplacer</translation>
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
        <translation>Usage&#xa0;: ratemesh-table [OPTION]...
   ou&#xa0;: ratemesh-table --schedule [--loan X] [--years N] [--rate R] [--payment P] [--extra E]
                       [--first-payment AAAA-MM-JJ] [--by-year] [--format text|tsv|csv]
                       [--frequency monthly|semi-monthly|biweekly|weekly|quarterly|semi-annual|annual|accelerated-biweekly|accelerated-weekly]
                       [--compounding per-payment|monthly|semi-annual|annual|daily-365|daily-360]
                       [--loan-date AAAA-MM-JJ] [--by-calendar-year] [--plans] [MODIFICATION]... [OPTION]...
                       [--open FICHIER] [--save FICHIER [--name TEXTE] [--force]]
   ou&#xa0;: ratemesh-table --compare FICHIER FICHIER [FICHIER [FICHIER]] [--format text|tsv|csv]
   ou&#xa0;: ratemesh-table --apr --advance MONTANT --advance-date AAAA-MM-JJ
                       --payments NOMBRE:MONTANT:FRÉQUENCE:PREMIÈRE-DATE [--payments ...]...
                       [--method us|eu] [--explain] [--format text|tsv|csv]
Affiche la grille de prêts de Ratemesh 32&#xa0;: onze lignes et sept colonnes de prêts autour d&apos;un
prêt. Avec --schedule, affiche plutôt le tableau d&apos;amortissement d&apos;un prêt mois par mois,
ou le garde dans un fichier de prêt. Avec --compare, affiche deux à quatre prêts
enregistrés côte à côte. Avec --apr, affiche le taux annuel de toute suite de paiements.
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
        <translation>Modifications pendant le prêt (avec --schedule&#xa0;; les dates sont AAAA-MM-JJ, les montants et
les taux des décimaux simples&#xa0;; une modification datée après la fin du prêt, ou avant son
début, donne un avertissement sur la sortie d&apos;erreur standard et ne change rien)&#xa0;:
  --lump AAAA-MM-JJ:MONTANT     un remboursement anticipé, payé avec la première échéance
                                datée de ce jour ou après&#xa0;; peut être donné plusieurs fois
  --recast                      après chaque échéance portant un remboursement anticipé,
                                baisser l&apos;échéance à l&apos;échéance constante du reste de la
                                durée, pour que le prêt finisse à sa date (sans cette
                                option, l&apos;échéance reste et le prêt finit plus tôt)
  --extra-from AAAA-MM-JJ       le supplément ne vaut que pour les échéances datées de ce
                                jour ou après
  --extra-until AAAA-MM-JJ      le supplément ne vaut que pour les échéances datées de ce
                                jour ou avant
  --yearly MONTANT              un remboursement anticipé chaque année avec la première
                                échéance du mois que donne --yearly-month (les deux vont
                                ensemble)
  --yearly-month M              ce mois, 1..12
  --rate-change AAAA-MM-JJ:TAUX chaque échéance datée après ce jour porte ses intérêts au
                                TAUX, et l&apos;échéance est recalculée pour le reste de la durée
                                à la première d&apos;entre elles&#xa0;; peut être donné plusieurs fois
  --keep-payment                à un changement de taux, garder l&apos;échéance et laisser la
                                date de fin se déplacer
  --skip AAAA-MM-JJ             un report d&apos;échéance&#xa0;: la première échéance datée de ce jour
                                ou après n&apos;est pas payée, ses intérêts s&apos;ajoutent au capital
                                restant dû et l&apos;échéance suivante est recalculée&#xa0;; peut être
                                donné plusieurs fois, chaque date une fois
  --interest-only-until AAAA-MM-JJ
                                les échéances datées de ce jour ou avant ne paient que les
                                intérêts&#xa0;; la première après est recalculée pour le reste de
                                la durée
  --payoff-by AAAA-MM-JJ        le plus petit supplément par échéance, au centime, qui
                                rembourse le prêt d&apos;ici cette date (avec les autres
                                modifications&#xa0;; il remplace --extra)&#xa0;: text l&apos;écrit sur une
                                ligne à part avant le rapport, tsv et csv donnent le tableau
                                avec lui&#xa0;; une date qu&apos;aucun supplément n&apos;atteint est un
                                mauvais usage, qui nomme la date la plus proche possible
  --with-rate                   une huitième colonne, Rate&#xa0;: le taux annuel de chaque
                                échéance en pour cent, en décimal simple
  Tous les suppléments d&apos;une échéance ensemble ne paient jamais plus que ce qui reste dû
  après l&apos;échéance régulière. Les économies comparent le prêt au même prêt sans supplément,
  sans remboursements anticipés ni remboursements anticipés annuels, en gardant ses
  changements de taux, ses reports et ses échéances d&apos;intérêts seuls.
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
        <translation>Fichiers de prêt (les fichiers *.ratemesh que la fenêtre du tableau d&apos;amortissement ouvre
et enregistre)&#xa0;:
  --open FICHIER                avec --schedule, le prêt du fichier&#xa0;: son montant, son taux,
                                sa durée, son échéance, son supplément, ses dates, sa
                                périodicité, sa capitalisation, ses frais, ses points et ses
                                modifications&#xa0;; les options données en plus remplacent ses
                                valeurs, et les options de modification s&apos;ajoutent à ses
                                modifications (--extra-from, --extra-until, --yearly et
                                --interest-only-until remplacent les siennes)
  --save FICHIER                avec --schedule, écrit le prêt que donnent les autres options
                                (avec --payoff-by, avec le supplément trouvé) dans FICHIER au
                                lieu de l&apos;afficher&#xa0;: un nouveau fichier, écrit en entier à côté
                                de FICHIER puis mis à sa place, de sorte qu&apos;un enregistrement
                                manqué ne laisse aucun fichier abîmé et l&apos;ancien tel qu&apos;il
                                était. FICHIER doit être un fichier ordinaire s&apos;il existe.
  --name TEXTE                  avec --save, le nom du prêt (par défaut&#xa0;: le nom du fichier
                                de --open, ou aucun)
  --force                       avec --save, remplace FICHIER s&apos;il existe
  --compare FICHIER FICHIER...  deux à quatre fichiers de prêt côte à côte (chacun sous son
                                nom, ou son nom de fichier s&apos;il n&apos;en a pas)&#xa0;: pour chacun son
                                montant, son taux, sa durée, son échéance, son supplément, le
                                nombre d&apos;échéances, la date de fin, le total des intérêts, le
                                total payé, les frais (avec les points) et le taux annuel
                                («&#xa0;aucun&#xa0;» là où aucun taux ne convient), chaque prêt après le
                                premier suivi de sa différence au premier, comme la fenêtre
                                de comparaison les montre&#xa0;; tsv et csv donnent des montants
                                simples, des dates ISO et la différence de la date de fin en mois
  Un fichier qui ne peut être lu ou écrit est nommé avec la raison, et le code de sortie est 1
  (4 pour un fichier d&apos;une version plus récente du programme).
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
        <translation>Code de sortie&#xa0;: 0 le tableau est complet (ou le prêt enregistré)&#xa0;;
1 la sortie n&apos;a pas pu être écrite, ou un fichier de prêt n&apos;a pas pu être lu ou écrit&#xa0;;
2 mauvais usage&#xa0;; 3 un calcul a échoué (la grille est affichée aussi loin qu&apos;elle a été
construite&#xa0;; un tableau dont les montants dépassent ce qui se tient au centime près n&apos;est
pas affiché&#xa0;; avec --apr, aucun taux ne convient à la suite de paiements)&#xa0;; 4 la durée
n&apos;est pas un nombre entier d&apos;années (la grille est affichée telle quelle), ou un fichier de
prêt a été écrit par une version plus récente du programme. Comme d&apos;autres filtres, le
programme se termine sans bruit par le signal SIGPIPE quand le lecteur de sa sortie s&apos;en va
(comme «&#xa0;| head&#xa0;»)&#xa0;; là où SIGPIPE est ignoré, c&apos;est le code de sortie 1.
</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1&#xa0;: le nom de fichier est vide</translation>
    </message>
    <message>
        <source>%1 needs 2 to 4 loan files, not %2</source>
        <translation>%1 demande 2 à 4 fichiers de prêt, pas %2</translation>
    </message>
</context>
</TS>
