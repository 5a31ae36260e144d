<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AccessibleTreeView</name>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Opens or closes the row</source>
        <translation>Ouvre ou ferme la ligne</translation>
    </message>
    <message>
        <source>Selects the row or clears it</source>
        <translation>Sélectionne la ligne ou la désélectionne</translation>
    </message>
    <message>
        <source>Shows the rows inside this row</source>
        <translation>Affiche les lignes contenues dans cette ligne</translation>
    </message>
    <message>
        <source>Hides the rows inside this row</source>
        <translation>Masque les lignes contenues dans cette ligne</translation>
    </message>
    <message>
        <source>Makes this the current row</source>
        <translation>Fait de cette ligne la ligne courante</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>Change during the Loan</source>
        <translation>Modification en cours de prêt</translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation>Type de modification</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>Date of the change</source>
        <translation>Date de la modification</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Montant&#xa0;:</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Nouveau taux annuel en pourcentage</translation>
    </message>
    <message>
        <source>New &amp;rate (%):</source>
        <translation>Nouveau ta&amp;ux (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From (month):</source>
        <translation>À &amp;partir du (mois)&#xa0;:</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Le montant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Ce nombre est trop grand.</translation>
    </message>
    <message>
        <source>That is not a number.</source>
        <translation>Ce n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The loan already has “%1”: edit that one instead.</source>
        <translation>Le prêt a déjà «&#xa0;%1&#xa0;»&#xa0;: modifiez plutôt celle-ci.</translation>
    </message>
    <message>
        <source>The amount must be more than 0 and the rate above -1200%.</source>
        <translation>Le montant doit être supérieur à 0 et le taux supérieur à -1200&#xa0;%.</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 ouvre un calendrier.</translation>
    </message>
</context>
<context>
    <name>ChangesList</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Montant ou taux</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>S’applique</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Changes during the loan, by date. Insert adds a change, Enter edits it, Delete removes it</source>
        <translation>Modifications en cours de prêt, par date. Inser ajoute une modification, Entrée la modifie, Suppr la supprime</translation>
    </message>
    <message>
        <source>&amp;Add Change...</source>
        <translation>A&amp;jouter une modification...</translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation>Modifi&amp;er...</translation>
    </message>
    <message>
        <source>Adds a change during the loan</source>
        <translation>Ajoute une modification en cours de prêt</translation>
    </message>
    <message>
        <source>Edits the chosen change</source>
        <translation>Modifie la modification choisie</translation>
    </message>
    <message>
        <source>Removes the chosen change</source>
        <translation>Supprime la modification choisie</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment after a lump sum</source>
        <translation>Réduire l’éc&amp;héance après un remboursement anticipé</translation>
    </message>
    <message>
        <source>Lower the payment after a lump sum</source>
        <translation>Réduire l’échéance après un remboursement anticipé</translation>
    </message>
    <message>
        <source>Without it the payment stays and the loan ends sooner</source>
        <translation>Sans cette option, l’échéance reste la même et le prêt se termine plus tôt</translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation>&amp;Garder l’échéance lors d’un changement de taux</translation>
    </message>
    <message>
        <source>Keep the payment at a rate change</source>
        <translation>Garder l’échéance lors d’un changement de taux</translation>
    </message>
    <message>
        <source>Without it the payment is recomputed for the rest of the term at the new rate</source>
        <translation>Sans cette option, l’échéance est recalculée au nouveau taux pour le reste de la durée</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Enle&amp;ver</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>%1 falls from %2 to nothing by %3</source>
        <translation>%1 passe de %2 à zéro d’ici le %3</translation>
    </message>
    <message>
        <source>The balance of each loan over time: </source>
        <translation>Le capital restant dû de chaque prêt au fil du temps&#xa0;: </translation>
    </message>
    <message>
        <source>Chart of the balances</source>
        <translation>Graphique du capital restant dû</translation>
    </message>
</context>
<context>
    <name>DateTextRules</name>
    <message>
        <source>Type the date as %1 or %2.</source>
        <translation>Saisissez la date sous la forme %1 ou %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date. %2</translation>
    </message>
    <message>
        <source>The date is empty. %1</source>
        <translation>La date est vide. %1</translation>
    </message>
    <message>
        <source>Type the year with four digits. %1</source>
        <translation>Saisissez l’année sur quatre chiffres. %1</translation>
    </message>
    <message>
        <source>There is no month %1: a month is 1 to 12.</source>
        <translation>Il n’y a pas de mois %1&#xa0;: un mois va de 1 à 12.</translation>
    </message>
    <message>
        <source>The year must lie between %1 and %2.</source>
        <translation>L’année doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days: there is no day %4.</source>
        <translation>Le mois de %1 %2 compte %3 jours&#xa0;: il n’y a pas de jour %4.</translation>
    </message>
    <message>
        <source>%1 is too late here: the latest date is %2.</source>
        <translation>%1 est trop tard ici&#xa0;: la date la plus tardive est le %2.</translation>
    </message>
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
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Ratemesh 32 Help</source>
        <translation>Aide de Ratemesh 32</translation>
    </message>
    <message>
        <source>Type the first letters of a word</source>
        <translation>Tapez les premières lettres d’un mot</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Outils de l’aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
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
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Loans (*%1);;All files (*)</source>
        <translation>Prêts (*%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>cannot be saved: %1</source>
        <translation>ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The loan could not be saved: “%1” %2.</source>
        <translation>Le prêt n’a pas pu être enregistré&#xa0;: «&#xa0;%1&#xa0;» %2.</translation>
    </message>
    <message>
        <source>The loan “%1” %2. Open it with that version.</source>
        <translation>Le prêt «&#xa0;%1&#xa0;» %2. Ouvrez-le avec cette version.</translation>
    </message>
    <message>
        <source>The loan could not be opened: “%1” %2.</source>
        <translation>Le prêt n’a pas pu être ouvert&#xa0;: «&#xa0;%1&#xa0;» %2.</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Ouvrir un prêt</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Enregistrer le prêt</translation>
    </message>
    <message>
        <source>No recent loans</source>
        <translation>Aucun prêt récent</translation>
    </message>
</context>
<context>
    <name>PaymentPlansPanel</name>
    <message>
        <source>Payment plan and terms</source>
        <translation>Plan de paiement et conditions</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>How often the loan is paid; the accelerated plans pay a share of the monthly payment</source>
        <translation>La fréquence des paiements&#xa0;; les plans accélérés paient une part de la mensualité</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Capitalisation des intérêts</translation>
    </message>
    <message>
        <source>How the interest compounds</source>
        <translation>La fréquence de capitalisation des intérêts</translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation>Date du prêt</translation>
    </message>
    <message>
        <source>The day the money is paid out, before the first payment; by default one period before it. </source>
        <translation>Le jour du versement des fonds, avant la première échéance&#xa0;; par défaut une période avant celle-ci. </translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 ouvre un calendrier.</translation>
    </message>
    <message>
        <source>Pa&amp;y:</source>
        <translation>P&amp;ériode&#xa0;:</translation>
    </message>
    <message>
        <source>Interest co&amp;mpounded:</source>
        <translation>&amp;Intérêts&#xa0;:</translation>
    </message>
    <message>
        <source>Loan &amp;date:</source>
        <translation>&amp;Date du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>The same loan under each plan; Enter or a double-click on a row makes it the schedule&apos;s plan</source>
        <translation>Le même prêt selon chaque plan&#xa0;; Entrée ou un double-clic sur une ligne en fait le plan du tableau</translation>
    </message>
</context>
<context>
    <name>PayoffByPanel</name>
    <message>
        <source>Pay off &amp;by:</source>
        <translation>Rem&amp;bourser d’ici le&#xa0;:</translation>
    </message>
    <message>
        <source>Pay off by date</source>
        <translation>Date de remboursement visée</translation>
    </message>
    <message>
        <source>The extra each payment needs to pay the loan off by this date shows beside it</source>
        <translation>Le supplément par échéance nécessaire pour rembourser le prêt d’ici cette date s’affiche à côté</translation>
    </message>
    <message>
        <source>Extra needed to pay off by the date</source>
        <translation>Supplément nécessaire pour rembourser d’ici la date</translation>
    </message>
    <message>
        <source>&amp;Use as Extra</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Makes the extra needed the schedule&apos;s extra each payment</source>
        <translation>Fait du supplément nécessaire le supplément par échéance du tableau</translation>
    </message>
    <message>
        <source>No extra pays it off by then; the earliest is %1.</source>
        <translation>Impossible d’ici là&#xa0;; au plus tôt le %1.</translation>
    </message>
    <message>
        <source>Paid off by then without an extra (on %1).</source>
        <translation>Soldé sans supplément (le %1).</translation>
    </message>
    <message>
        <source>Extra needed: %1 each payment (paid off on %2).</source>
        <translation>Supplément&#xa0;: %1 par échéance (soldé le %2).</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 ouvre un calendrier.</translation>
    </message>
</context>
<context>
    <name>PdfFileOfCommand</name>
    <message>
        <source>The chart was saved as &quot;%1&quot;.</source>
        <translation>Le tableau a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The schedule was saved as &quot;%1&quot;.</source>
        <translation>Le tableau d’amortissement a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The %1 was saved as &quot;%2&quot;.</source>
        <translation>%1 a été enregistré sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The comparison was saved as &quot;%1&quot;.</source>
        <translation>La comparaison a été enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the schedule</source>
        <translation>Graphique du tableau d’amortissement</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Date of the year&apos;s last payment</source>
        <translation>Date de la dernière échéance de l’année</translation>
    </message>
    <message>
        <source>Year %1, sums of its payments and the balance at its end</source>
        <translation>Année %1, sommes de ses échéances et capital restant dû en fin d’année</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Échéance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Échéance %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation>Avec les compliments de Millbranch Software</translation>
    </message>
    <message>
        <source>PO Box 214, Millbranch, VT 05999</source>
        <translation>PO Box 214, Millbranch, VT 05999</translation>
    </message>
    <message>
        <source>Millbranch Software writes small, dependable calculators for people who</source>
        <translation>Millbranch Software crée de petites calculatrices fiables pour ceux qui</translation>
    </message>
    <message>
        <source>borrow and lend: home buyers, lenders and the agents between them. We</source>
        <translation>empruntent et prêtent&#xa0;: acheteurs, prêteurs et leurs intermédiaires.</translation>
    </message>
    <message>
        <source>also build custom calculators for banks, credit unions and web sites.</source>
        <translation>Nous créons aussi des calculatrices pour banques et sites web.</translation>
    </message>
    <message>
        <source>For news and updates, please visit</source>
        <translation>Nouveautés et mises à jour sur</translation>
    </message>
    <message>
        <source>any time.</source>
        <translation>à tout moment.</translation>
    </message>
    <message>
        <source>There you can download our other free calculators for savings, car</source>
        <translation>Vous y trouverez nos autres calculatrices gratuites pour l’épargne,</translation>
    </message>
    <message>
        <source>loans and retirement. Lenders and realtors show our calculators on</source>
        <translation>le crédit auto et la retraite. Prêteurs et agents immobiliers les</translation>
    </message>
    <message>
        <source>their own web pages to help their clients compare offers.</source>
        <translation>proposent sur leurs sites pour aider leurs clients à comparer.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Millbranch Software. Free under the MIT licence.</source>
        <translation>Copyright © 2026 Millbranch Software. Libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Writes an e-mail to this address</source>
        <translation>Écrit un e-mail à cette adresse</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>Ouvre le site web</translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation>À propos de Millbranch Software</translation>
    </message>
    <message>
        <source>Millbranch Software banner</source>
        <translation>Bannière de Millbranch Software</translation>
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
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>TFnpNumericEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>TQRCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Comparer des prêts</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Payment Chart</source>
        <translation>Tableau des paiements</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation>Avec les compliments de Millbranch Software</translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation>À propos de Millbranch Software</translation>
    </message>
    <message>
        <source>Millbranch Software writes financial calculators, spreadsheets and small business programs for banks,</source>
        <translation>Millbranch Software crée des calculatrices financières, des tableurs et des logiciels pour les banques,</translation>
    </message>
    <message>
        <source>credit unions, realtors and lenders, who give them to their customers to plan and compare loans.</source>
        <translation>caisses de crédit, agents et prêteurs, qui les offrent à leurs clients pour comparer des prêts.</translation>
    </message>
    <message>
        <source>To see more of our work, visit us at</source>
        <translation>Découvrez nos travaux sur</translation>
    </message>
    <message>
        <source>and download our other free calculators.</source>
        <translation>et téléchargez nos calculatrices gratuites.</translation>
    </message>
    <message>
        <source>Our clients put these calculators on their own web sites and in their offices, so that the people they</source>
        <translation>Nos clients installent ces calculatrices sur leurs sites et dans leurs agences, pour que leur clientèle</translation>
    </message>
    <message>
        <source>serve can weigh a loan before they sign for it.</source>
        <translation>puisse peser un prêt avant de le signer.</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Ratemesh 32 are approximate and provided solely for your interactive</source>
        <translation>REMARQUE&#xa0;:  Les calculs effectués par Ratemesh 32 sont approximatifs et fournis uniquement pour votre</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>information.  Bien que ces calculs aient été réalisés avec soin, AUCUNE GARANTIE, expresse ou implicite, n’est donnée</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>quant à l’exactitude ou à l’applicabilité de ces informations à votre situation financière.  Consultez votre propre conseiller</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>financier avant toute décision d’emprunt.</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <comment>term of the loan</comment>
        <translation>
            <numerusform>%1 an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQRPrinter</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>Changes: </source>
        <translation>Modifications&#xa0;: </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>Chooses this item</source>
        <translation>Choisit cet élément</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Comparer des prêts</translation>
    </message>
    <message>
        <source>Loans side by side</source>
        <translation>Prêts côte à côte</translation>
    </message>
    <message>
        <source>Each loan&apos;s figures, and after each loan but the first its difference to the first</source>
        <translation>Les chiffres de chaque prêt et, après chaque prêt sauf le premier, son écart avec le premier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the table for a spreadsheet or a document</source>
        <translation>Copie le tableau pour un tableur ou un document</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>Shows the printed comparison and its chart (Ctrl+P)</source>
        <translation>Affiche la comparaison imprimée et son graphique (Ctrl+P)</translation>
    </message>
    <message>
        <source>Compared Loans</source>
        <translation>Comparaison de prêts</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Monthly payments for loan amounts and interest rates</source>
        <translation>Mensualités selon les montants et les taux</translation>
    </message>
    <message>
        <source>Loan amounts for monthly payments and interest rates</source>
        <translation>Montants de prêt selon les mensualités et les taux</translation>
    </message>
    <message>
        <source>Interest rates for loan amounts and monthly payments</source>
        <translation>Taux selon les montants et les mensualités</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Loan inputs</source>
        <translation>Données du prêt</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>Opens the about box</source>
        <translation>Ouvre la fenêtre À propos</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Term of the loan in years, 1 to 999</source>
        <translation>Durée du prêt en années, de 1 à 999</translation>
    </message>
    <message>
        <source>Annual interest rate in percent</source>
        <translation>Taux d’intérêt annuel en pourcentage</translation>
    </message>
    <message>
        <source>What the loan grid computes</source>
        <translation>Ce que calcule la grille des prêts</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas des montants&#xa0;:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s loan amounts</source>
        <translation>Écart entre les montants de la grille</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas des taux&#xa0;:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s interest rates</source>
        <translation>Écart entre les taux de la grille</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Pas des mensualités&#xa0;:</translation>
    </message>
    <message>
        <source>Step between the grid&apos;s payments</source>
        <translation>Écart entre les mensualités de la grille</translation>
    </message>
    <message>
        <source>Loan grid</source>
        <translation>Grille des prêts</translation>
    </message>
    <message>
        <source>Your loan, from the values you entered</source>
        <translation>Votre prêt, d’après les valeurs saisies</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>A&amp;vertissement</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l’impression</translation>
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
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valables.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Le nombre d’années doit être compris entre 1 et 999.</translation>
    </message>
    <message>
        <source>The number of years must be greater than 0.</source>
        <translation>Le nombre d’années doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Millbranch Software</source>
        <translation>Millbranch Software</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or applicability of this information to your particular financial situation.</source>
        <translation>Bien que ces calculs aient été réalisés avec soin, AUCUNE GARANTIE, expresse ou implicite, n’est donnée quant à l’exactitude ou à l’applicabilité de ces informations à votre situation financière.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decisions based upon this information</source>
        <translation>Consultez votre conseiller financier avant de prendre toute décision financière sur cette base</translation>
    </message>
    <message>
        <source>  I Agree</source>
        <translation>  J’accepte</translation>
    </message>
    <message>
        <source>Click To Continue</source>
        <translation>Cliquez pour continuer</translation>
    </message>
    <message>
        <source>    Welcome to Millbranch Software&apos;s Ratemesh 32!</source>
        <translation>    Bienvenue dans Ratemesh 32 de Millbranch Software&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configuration de l’impression...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Loan &amp;Schedule...</source>
        <translation>&amp;Tableau d’amortissement...</translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation>&amp;Ouvrir un prêt...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Loans</source>
        <translation>Prêts réce&amp;nts</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Millbranch on the Web</source>
        <translation>&amp;Millbranch sur le Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d’&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Boîte à &amp;idées</translation>
    </message>
    <message>
        <source>Contact Millbranch by &amp;Email</source>
        <translation>Contacter Millbranch par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le &amp;support technique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l’aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l’aide</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>The PDF could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Le PDF n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - </source>
        <translation>Aperçu avant impression - </translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Affiche la page précédente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Affiche la page suivante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Page entière</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Ajuste la page entière à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100&#xa0;%</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page en taille réelle</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> &amp;Largeur</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Ajuste la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Imprime le document</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Quitte l’aperçu avant impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The document as it will be printed</source>
        <translation>Le document tel qu’il sera imprimé</translation>
    </message>
    <message>
        <source>%1, as it will be printed</source>
        <translation>%1, tel qu’il sera imprimé</translation>
    </message>
</context>
<context>
    <name>TfrmRefinance</name>
    <message>
        <source>Refinance - </source>
        <translation>Refinancement - </translation>
    </message>
    <message>
        <source>New terms</source>
        <translation>Nouvelles conditions</translation>
    </message>
    <message>
        <source>Day of refinancing</source>
        <translation>Jour du refinancement</translation>
    </message>
    <message>
        <source>The payments of the loan up to this day are made; the new loan lends what is owed then. </source>
        <translation>Les échéances du prêt jusqu’à ce jour sont payées&#xa0;; le nouveau prêt prête ce qui reste dû alors. </translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 ouvre un calendrier.</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Nouveau taux annuel en pourcentage</translation>
    </message>
    <message>
        <source>The rate of the new loan</source>
        <translation>Le taux du nouveau prêt</translation>
    </message>
    <message>
        <source>New term in years</source>
        <translation>Nouvelle durée en années</translation>
    </message>
    <message>
        <source>The new loan&apos;s term, 1 to 999 years</source>
        <translation>La durée du nouveau prêt, de 1 à 999 ans</translation>
    </message>
    <message>
        <source>Fees of refinancing</source>
        <translation>Frais de refinancement</translation>
    </message>
    <message>
        <source>Paid when the loan is refinanced, not borrowed</source>
        <translation>Payés lors du refinancement, non empruntés</translation>
    </message>
    <message>
        <source>Refinance &amp;on:</source>
        <translation>Refinancer &amp;le&#xa0;:</translation>
    </message>
    <message>
        <source>New &amp;rate (%):</source>
        <translation>Nouveau ta&amp;ux (%)&#xa0;:</translation>
    </message>
    <message>
        <source>New &amp;term (years):</source>
        <translation>Nouvelle &amp;durée (années)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fees:</source>
        <translation>&amp;Frais&#xa0;:</translation>
    </message>
    <message>
        <source>Refinancing</source>
        <translation>Refinancement</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the terms and the figures for a spreadsheet or a document (Ctrl+Shift+C)</source>
        <translation>Copie les conditions et les chiffres pour un tableur ou un document (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help on refinancing (F1)</source>
        <translation>Aide sur le refinancement (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation>Ferme cette fenêtre (Échap)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Refinance on</source>
        <translation>Refinancer le</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouveau taux</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Nouvelle durée</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation>&amp;Ouvrir un prêt...</translation>
    </message>
    <message>
        <source>Opens a saved loan in a window of its own</source>
        <translation>Ouvre un prêt enregistré dans sa propre fenêtre</translation>
    </message>
    <message>
        <source>&amp;Recent Loans</source>
        <translation>Prêts réce&amp;nts</translation>
    </message>
    <message>
        <source>Saves the loan in its file</source>
        <translation>Enregistre le prêt dans son fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Saves the loan in a file you choose</source>
        <translation>Enregistre le prêt dans le fichier de votre choix</translation>
    </message>
    <message>
        <source>Co&amp;mpare...</source>
        <translation>Co&amp;mparer...</translation>
    </message>
    <message>
        <source>Puts this loan and the other open loans side by side</source>
        <translation>Place ce prêt et les autres prêts ouverts côte à côte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Prêt %1</translation>
    </message>
    <message>
        <source>Open another loan to compare this one with: a cell of the grid, or a saved loan with Open Loan.</source>
        <translation>Ouvrez un autre prêt à comparer avec celui-ci&#xa0;: une cellule de la grille, ou un prêt enregistré avec «&#xa0;Ouvrir un prêt&#xa0;».</translation>
    </message>
    <message>
        <source>Save this loan before closing its window?</source>
        <translation>Enregistrer ce prêt avant de fermer sa fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing its window?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer sa fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation>Enregistrer le tableau en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>The schedule could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Le tableau n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Chan&amp;ges during the loan:</source>
        <translation>&amp;Modifications en cours de prêt&#xa0;:</translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation> F4 ouvre un calendrier.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>One row per year with its sums; open a year to see its months</source>
        <translation>Une ligne par année avec ses sommes&#xa0;; ouvrez une année pour voir ses mois</translation>
    </message>
    <message>
        <source>Figures of the year shown in the chart</source>
        <translation>Chiffres de l’année affichée dans le graphique</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Tout déplier</translation>
    </message>
    <message>
        <source>Opens every year to its months</source>
        <translation>Ouvre chaque année sur ses mois</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Tout re&amp;plier</translation>
    </message>
    <message>
        <source>Shows the years only</source>
        <translation>N’affiche que les années</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>Shows the printed schedule and its chart (Ctrl+P)</source>
        <translation>Affiche le tableau imprimé et son graphique (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Saves every month in a file for spreadsheets (Ctrl+S)</source>
        <translation>Enregistre chaque mois dans un fichier pour tableur (Ctrl+S)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Copies every month to the clipboard (Ctrl+Shift+C, or Ctrl+C in the table)</source>
        <translation>Copie chaque mois dans le presse-papiers (Ctrl+Maj+C, ou Ctrl+C dans le tableau)</translation>
    </message>
    <message>
        <source>Payment Pla&amp;ns</source>
        <translation>P&amp;lans de paiement</translation>
    </message>
    <message>
        <source>Shows how often the loan is paid, how its interest compounds, the loan date, and the payment plans side by side</source>
        <translation>Affiche la fréquence des paiements, la capitalisation des intérêts, la date du prêt et les plans de paiement côte à côte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help on the schedule (F1)</source>
        <translation>Aide sur le tableau d’amortissement (F1)</translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation>Ferme cette fenêtre (Échap)</translation>
    </message>
    <message>
        <source>Re&amp;finance...</source>
        <translation>&amp;Refinancer...</translation>
    </message>
    <message>
        <source>Shows what refinancing this loan on a day would save</source>
        <translation>Montre ce que le refinancement de ce prêt à une date donnée ferait économiser</translation>
    </message>
    <message>
        <source>Cost of the loan</source>
        <translation>Coût du prêt</translation>
    </message>
    <message>
        <source>Paid to the lender when the loan is paid out; they count in the finance charge and the annual percentage rate</source>
        <translation>Payés au prêteur au versement des fonds&#xa0;; ils comptent dans le coût du crédit et le taux annuel à l’américaine (APR)</translation>
    </message>
    <message>
        <source>Percent of the loan amount paid when the loan is paid out, from 0 to 100; they count as the fees do</source>
        <translation>Pourcentage du montant du prêt payé au versement des fonds, de 0 à 100&#xa0;; ils comptent comme les frais</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Alt letter in the first payment&apos;s caption</comment>
        <translation>è</translation>
    </message>
    <message>
        <source>x</source>
        <comment>Alt letter in the extra payment&apos;s caption</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>r</source>
        <comment>Alt letter in the fees&apos; caption</comment>
        <translation>r</translation>
    </message>
    <message>
        <source>t</source>
        <comment>Alt letter in the points&apos; caption</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its figure</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe), so it was left as it is</source>
        <translation>ce n’est pas un fichier ordinaire (un périphérique ou un tube), il a donc été laissé tel quel</translation>
    </message>
</context>
</TS>
