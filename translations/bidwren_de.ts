<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ToolsTab</name>
    <message>
        <source>Auction Shortcuts</source>
        <translation>Schnellzugriff Auktionen</translation>
    </message>
    <message>
        <source>eBay - Main Page</source>
        <translation>eBay - Startseite</translation>
    </message>
    <message>
        <source>My eBay</source>
        <translation>Mein eBay</translation>
    </message>
    <message>
        <source>eBay Categories</source>
        <translation>eBay-Kategorien</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Open New Web Browser</source>
        <translation>Neues Browserfenster öffnen</translation>
    </message>
    <message>
        <source>eBay User Check</source>
        <translation>eBay-Mitglied prüfen</translation>
    </message>
    <message>
        <source>eBay User Name:</source>
        <translation>eBay-Mitgliedsname:</translation>
    </message>
    <message>
        <source>Get User Info</source>
        <translation>Mitgliedsinfo abrufen</translation>
    </message>
    <message>
        <source>Import and Export Group Searches ... </source>
        <translation>Suchgruppen importieren und exportieren ... </translation>
    </message>
    <message>
        <source>Import Data ...</source>
        <translation>Daten importieren ...</translation>
    </message>
    <message>
        <source>Export Data ...</source>
        <translation>Daten exportieren ...</translation>
    </message>
    <message>
        <source>Auction Site</source>
        <translation>Auktionsseite</translation>
    </message>
    <message>
        <source>Today's site</source>
        <translation>Heutige Seite</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Today's site: the addresses the auction site answers today.
Classic: the addresses of the site's earlier years.</source>
        <translation>Heutige Seite: die Adressen, unter denen die Auktionsseite heute antwortet.
Klassisch: die Adressen aus den früheren Jahren der Seite.</translation>
    </message>
    <message>
        <source>Site addresses:</source>
        <translation>Adressen der Seite:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The windows take the language when Bidwren starts again.</source>
        <translation>Die Fenster wechseln die Sprache beim nächsten Start von Bidwren.</translation>
    </message>
    <message>
        <source>Tools browser</source>
        <translation>Browser der Werkzeuge</translation>
    </message>
    <message>
        <source>The user check page could not be written to "%1" (%2).</source>
        <translation>Die Seite zur Mitgliedsprüfung konnte nicht nach „%1“ geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Open Data Import</source>
        <translation>Datenimport öffnen</translation>
    </message>
    <message>
        <source>Open Data Export</source>
        <translation>Datenexport öffnen</translation>
    </message>
    <message>
        <source>This will close the program. do you want to continue?</source>
        <translation>Dabei wird das Programm geschlossen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The program "%1" could not be started. Please check that it is in the program folder (%2).</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden. Bitte prüfen Sie, ob es im Programmordner liegt (%2).</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_About</name>
    <message>
        <source>About Bidwren</source>
        <translation>Über Bidwren</translation>
    </message>
    <message>
        <source>Bidwren logo</source>
        <translation>Bidwren-Logo</translation>
    </message>
    <message>
        <source> This software is not affiliated or endorsed by eBay.</source>
        <translation> Diese Software steht in keiner Verbindung zu eBay und wird von eBay nicht unterstützt.</translation>
    </message>
    <message>
        <source> WARNING:</source>
        <translation> WARNUNG:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Help</name>
    <message>
        <source>Bidwren - Help</source>
        <translation>Bidwren - Hilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Splash</name>
    <message>
        <source> WARNING:</source>
        <translation> WARNUNG:</translation>
    </message>
</context>
<context>
    <name>frm_bwn2_NewMain</name>
    <message>
        <source>  Search</source>
        <translation>  Suchen</translation>
    </message>
    <message>
        <source>  Browse</source>
        <translation>  Stöbern</translation>
    </message>
    <message>
        <source>  View &amp;&amp; Track</source>
        <translation>  Ansehen &amp;&amp; Beobachten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Email Questions &amp; Feedback ...</source>
        <translation>Fragen &amp; Anregungen per E-Mail ...</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Hilfe ...</translation>
    </message>
</context>
</TS>
