<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>ChangeDialog</name>
    <message>
        <source>Change during the Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of the change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;rate (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From (month):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan already has “%1”: edit that one instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount must be more than 0 and the rate above -1200%.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangesList</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes during the loan, by date. Insert adds a change, Enter edits it, Delete removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a change during the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits the chosen change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the chosen change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment after a lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the payment after a lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without it the payment stays and the loan ends sooner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the payment at a rate change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the payment at a rate change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without it the payment is recomputed for the rest of the term at the new rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>%1 falls from %2 to nothing by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance of each loan over time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the balances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTextRules</name>
    <message>
        <source>Type the date as %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date is empty. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the year with four digits. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no month %1: a month is 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year must lie between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 has %3 days: there is no day %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too late here: the latest date is %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Ratemesh 32 Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the first letters of a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Loans (*%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan could not be saved: “%1” %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan “%1” %2. Open it with that version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan could not be opened: “%1” %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent loans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentPlansPanel</name>
    <message>
        <source>Payment plan and terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the loan is paid; the accelerated plans pay a share of the monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the interest compounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day the money is paid out, before the first payment; by default one period before it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest co&amp;mpounded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan &amp;date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same loan under each plan; Enter or a double-click on a row makes it the schedule&apos;s plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayoffByPanel</name>
    <message>
        <source>Pay off &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay off by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra each payment needs to pay the loan off by this date shows beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra needed to pay off by the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use as Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the extra needed the schedule&apos;s extra each payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No extra pays it off by then; the earliest is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off by then without an extra (on %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra needed: %1 each payment (paid off on %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfFileOfCommand</name>
    <message>
        <source>The chart was saved as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule was saved as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 was saved as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Date of the year&apos;s last payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year %1, sums of its payments and the balance at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO Box 214, Millbranch, VT 05999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millbranch Software writes small, dependable calculators for people who</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>borrow and lend: home buyers, lenders and the agents between them. We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also build custom calculators for banks, credit unions and web sites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For news and updates, please visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There you can download our other free calculators for savings, car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loans and retirement. Lenders and realtors show our calculators on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their own web pages to help their clients compare offers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Millbranch Software. Free under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes an e-mail to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millbranch Software banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratemesh 32</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFnpNumericEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Payment Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compliments of Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millbranch Software writes financial calculators, spreadsheets and small business programs for banks,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credit unions, realtors and lenders, who give them to their customers to plan and compare loans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see more of our work, visit us at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and download our other free calculators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our clients put these calculators on their own web sites and in their offices, so that the people they</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve can weigh a loan before they sign for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Ratemesh 32 are approximate and provided solely for your interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <comment>term of the loan</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQRPrinter</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>Changes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>Chooses this item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each loan&apos;s figures, and after each loan but the first its difference to the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the table for a spreadsheet or a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Monthly payments for loan amounts and interest rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan amounts for monthly payments and interest rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rates for loan amounts and monthly payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the about box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term of the loan in years, 1 to 999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual interest rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the loan grid computes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step between the grid&apos;s loan amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step between the grid&apos;s interest rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step between the grid&apos;s payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your loan, from the values you entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of years must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millbranch Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or applicability of this information to your particular financial situation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decisions based upon this information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  I Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click To Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Welcome to Millbranch Software&apos;s Ratemesh 32!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan &amp;Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rece&amp;nt Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Millbranch on the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Millbranch by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be saved as &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document as it will be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as it will be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a saved loan in a window of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the loan in its file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the loan in a file you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts this loan and the other open loans side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another loan to compare this one with: a cell of the grid, or a saved loan with Open Loan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this loan before closing its window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing its window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule could not be saved as &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan&amp;ges during the loan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> F4 opens a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per year with its sums; open a year to see its months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of the year shown in the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens every year to its months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the years only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the printed schedule and its chart (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves every month in a file for spreadsheets (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies every month to the clipboard (Ctrl+Shift+C, or Ctrl+C in the table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Pla&amp;ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how often the loan is paid, how its interest compounds, the loan date, and the payment plans side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the schedule (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file (a device or a pipe), so it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
