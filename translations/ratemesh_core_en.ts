<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CostText</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit period(s)</source>
        <translation>
            <numerusform>%n unit period</numerusform>
            <numerusform>%n unit periods</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoanSchedule</name>
    <message numerus="yes">
        <source>the payments of %n year(s) from %1 would run past %2: the first payment can be %3 at the latest</source>
        <translation>
            <numerusform>the payments of %n year from %1 would run past %2: the first payment can be %3 at the latest</numerusform>
            <numerusform>the payments of %n years from %1 would run past %2: the first payment can be %3 at the latest</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 payment(s)</source>
        <translation>
            <numerusform>%1 payment</numerusform>
            <numerusform>%1 payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A mark on the balance line shows the payment where a change applies.</source>
        <translation>
            <numerusform>A mark on the balance line shows the payment where a change applies.</numerusform>
            <numerusform>Marks on the balance line show the %n payments where a change applies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
</TS>
