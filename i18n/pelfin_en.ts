<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can set up to %n alerts.</source>
        <translation>
            <numerusform>You can set up to %n alert.</numerusform>
            <numerusform>You can set up to %n alerts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Leaves out %n accounts whose balances are unavailable</source>
        <translation>
            <numerusform>Leaves out %n account whose balance is unavailable</numerusform>
            <numerusform>Leaves out %n accounts whose balances are unavailable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also changed %n other transactions.</source>
        <translation>
            <numerusform>Also changed %n other transaction.</numerusform>
            <numerusform>Also changed %n other transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Critical – %n days left</source>
        <translation>
            <numerusform>Critical – %n day left</numerusform>
            <numerusform>Critical – %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Risk – %n days left</source>
        <translation>
            <numerusform>Risk – %n day left</numerusform>
            <numerusform>Risk – %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On Track – %n days left</source>
        <translation>
            <numerusform>On Track – %n day left</numerusform>
            <numerusform>On Track – %n days left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationBadge</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n unread</numerusform>
            <numerusform>%n unread</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n or more unread</source>
        <translation>
            <numerusform>%n or more unread</numerusform>
            <numerusform>%n or more unread</numerusform>
        </translation>
    </message>
</context>
</TS>
