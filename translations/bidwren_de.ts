<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressProfile</name>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a valid address profile.</source>
        <translation>Die Datei ist kein gültiges Adressprofil.</translation>
    </message>
    <message>
        <source>The address profile lacks the piece %1.</source>
        <translation>Im Adressprofil fehlt der Eintrag %1.</translation>
    </message>
</context>
<context>
    <name>AddressTemplate</name>
    <message>
        <source>&quot;{&quot; without &quot;}&quot;</source>
        <translation>„{“ ohne „}“</translation>
    </message>
    <message>
        <source>unknown field {%1}</source>
        <translation>unbekanntes Feld {%1}</translation>
    </message>
    <message>
        <source>unknown encoding {%1}</source>
        <translation>unbekannte Kodierung {%1}</translation>
    </message>
</context>
<context>
    <name>BackupCopier</name>
    <message>
        <source>Floppy disk not ready!<byte value="xd"/>
Check Floppy Drive A:</source>
        <translation>Diskette nicht bereit!<byte value="xd"/>
Prüfen Sie Diskettenlaufwerk A:</translation>
    </message>
    <message>
        <source>Floppy Drive Error</source>
        <translation>Fehler im Diskettenlaufwerk</translation>
    </message>
    <message>
        <source>Directory not found!<byte value="xd"/>
Check directory.</source>
        <translation>Verzeichnis nicht gefunden!<byte value="xd"/>
Prüfen Sie das Verzeichnis.</translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Verzeichnisfehler</translation>
    </message>
    <message>
        <source>The file  %1  already exists !<byte value="xd"/>
Do you want to overwrite the file ?</source>
        <translation>Die Datei  %1  ist bereits vorhanden!<byte value="xd"/>
Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite File ?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>The %1 file was not exported.</source>
        <translation>Die Datei %1 wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>File Not Exported</source>
        <translation>Datei nicht exportiert</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>%1 cannot start because its data folder cannot be set up:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 kann nicht starten, weil sein Datenordner nicht eingerichtet werden kann:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>KeywordList</name>
    <message>
        <source>The keyword list could not be read from the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Die Stichwortliste konnte nicht aus der Datei gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Read</source>
        <translation>Stichwortliste nicht gelesen</translation>
    </message>
    <message>
        <source>The keyword list could not be saved to the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Die Stichwortliste konnte nicht in der Datei gespeichert werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Saved</source>
        <translation>Stichwortliste nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>NavigationToolbar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>NewItemMarks</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New since the last look (Bidwren)</source>
        <translation>Neu seit Ihrem letzten Blick (Bidwren)</translation>
    </message>
</context>
<context>
    <name>NewItemsList</name>
    <message>
        <source>New auctions of watched groups</source>
        <translation>Neue Auktionen überwachter Gruppen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Nothing new. Tick &quot;Watch this group&quot; on the Multiple Search tab to have a group&apos;s searches re-run in the background.</source>
        <translation>Nichts Neues. Setzen Sie auf der Registerkarte „Mehrfachsuche“ ein Häkchen bei „Diese Gruppe überwachen“, damit die Suchen einer Gruppe im Hintergrund wiederholt werden.</translation>
    </message>
    <message>
        <source>Mark All as Seen</source>
        <translation>Alle als gesehen markieren</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The user&apos;s data folder is not known (HOME is not set).</source>
        <translation>Der Datenordner des Benutzers ist nicht bekannt (HOME ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>The folder cannot be made or written.</source>
        <translation>Der Ordner kann nicht angelegt oder beschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Bidwren is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Bidwren ist freie Software: Sie können sie unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und/oder verändern. Sie wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
</context>
<context>
    <name>ResourceFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The section %1 has no count line: the file ends after it.</source>
        <translation>Der Abschnitt %1 hat keine Zeile mit der Anzahl: Die Datei endet danach.</translation>
    </message>
    <message>
        <source>The count of the section %1 is not a whole number from 0 to %2: &quot;%3&quot;.</source>
        <translation>Die Anzahl im Abschnitt %1 ist keine ganze Zahl von 0 bis %2: „%3“.</translation>
    </message>
    <message>
        <source>The section %1 counts %2 entries but the file ends after %3.</source>
        <translation>Der Abschnitt %1 zählt %2 Einträge, aber die Datei endet nach %3.</translation>
    </message>
    <message>
        <source>The section %1 is missing.</source>
        <translation>Der Abschnitt %1 fehlt.</translation>
    </message>
    <message>
        <source>The site list &lt;site&gt; has no entry.</source>
        <translation>Die Liste der Seiten &lt;site&gt; hat keinen Eintrag.</translation>
    </message>
    <message>
        <source>The category list &lt;ebay_cat&gt; has no entry.</source>
        <translation>Die Kategorienliste &lt;ebay_cat&gt; hat keinen Eintrag.</translation>
    </message>
    <message>
        <source>The region list &lt;ebay_region&gt; has no entry.</source>
        <translation>Die Regionenliste &lt;ebay_region&gt; hat keinen Eintrag.</translation>
    </message>
    <message>
        <source>The key %1 is the last line: its value is read past the end of the file.</source>
        <translation>Der Schlüssel %1 steht in der letzten Zeile: Sein Wert würde hinter dem Dateiende gelesen.</translation>
    </message>
</context>
<context>
    <name>SiteConfig</name>
    <message>
        <source>The auction site no longer offers a PayPal filter in its searches.</source>
        <translation>Die Auktionsseite bietet in ihrer Suche keinen PayPal-Filter mehr an.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by region.</source>
        <translation>Die Auktionsseite sucht nicht mehr nach Region.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by the seller&apos;s country in its addresses.</source>
        <translation>Die Auktionsseite sucht in ihren Adressen nicht mehr nach dem Land des Verkäufers.</translation>
    </message>
    <message>
        <source>The auction site shows a buyer&apos;s bids only to the buyer, after signing in.</source>
        <translation>Die Auktionsseite zeigt die Gebote eines Käufers nur dem Käufer selbst, nach dem Einloggen.</translation>
    </message>
    <message>
        <source>Half.com closed in 2017.</source>
        <translation>Half.com wurde 2017 geschlossen.</translation>
    </message>
    <message>
        <source>Amazon closed its auctions long ago.</source>
        <translation>Amazon hat seine Auktionen schon vor langer Zeit eingestellt.</translation>
    </message>
    <message>
        <source>Amazon closed zShops long ago.</source>
        <translation>Amazon hat zShops schon vor langer Zeit eingestellt.</translation>
    </message>
    <message>
        <source>Yahoo closed its auctions in the United States long ago.</source>
        <translation>Yahoo hat seine Auktionen in den USA schon vor langer Zeit eingestellt.</translation>
    </message>
    <message>
        <source>The auction site shows a member&apos;s bids only to that member, after signing in.</source>
        <translation>Die Auktionsseite zeigt die Gebote eines Mitglieds nur diesem Mitglied selbst, nach dem Einloggen.</translation>
    </message>
    <message>
        <source>The auction site no longer shows a member&apos;s earlier user ids.</source>
        <translation>Die Auktionsseite zeigt frühere Mitgliedsnamen eines Mitglieds nicht mehr an.</translation>
    </message>
    <message>
        <source>The address profile&apos;s piece [%1] %2 cannot be used: %3.</source>
        <translation>Der Eintrag [%1] %2 des Adressprofils ist nicht verwendbar: %3.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>er ist leer</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;plain&quot;</source>
        <translation>er ist weder „classic“ noch „plain“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;suffix&quot;</source>
        <translation>er ist weder „classic“ noch „suffix“</translation>
    </message>
</context>
<context>
    <name>SupportPictures</name>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>No e-mail program could be started. Write to:<byte value="xd"/>
%1</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Schreiben Sie an:<byte value="xd"/>
%1</translation>
    </message>
</context>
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
        <source>Today&apos;s site</source>
        <translation>Heutige Seite</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Today&apos;s site: the addresses the auction site answers today.
Classic: the addresses of the site&apos;s earlier years.</source>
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
        <source>The user check page could not be written to &quot;%1&quot; (%2).</source>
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
        <source>The program &quot;%1&quot; could not be started. Please check that it is in the program folder (%2).</source>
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
    <name>WatchNotifier</name>
    <message>
        <source>%1 - New auctions of watched groups</source>
        <translation>%1 - Neue Auktionen überwachter Gruppen</translation>
    </message>
    <message>
        <source>1 new item for %1</source>
        <translation>1 neuer Artikel für %1</translation>
    </message>
    <message>
        <source>%1 new items for %2</source>
        <translation>%1 neue Artikel für %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Show New Items</source>
        <translation>Neue Artikel anzeigen</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>watching again</source>
        <translation>wird wieder überwacht</translation>
    </message>
    <message>
        <source>findings dropped: the search store could not be written</source>
        <translation>Funde verworfen: In den Suchspeicher konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>stopped at %1: the site asks to sign in or for a robot check; run the group&apos;s search to watch again</source>
        <translation>angehalten um %1: Die Seite verlangt ein Einloggen oder eine Prüfung gegen Roboter; starten Sie die Suche der Gruppe, um sie wieder zu überwachen</translation>
    </message>
    <message>
        <source>no results read, next try %1</source>
        <translation>keine Ergebnisse gelesen, nächster Versuch um %1</translation>
    </message>
    <message>
        <source>site not reached, next try %1</source>
        <translation>Seite nicht erreicht, nächster Versuch um %1</translation>
    </message>
    <message>
        <source>checked %1, nothing new</source>
        <translation>geprüft um %1, nichts Neues</translation>
    </message>
    <message>
        <source>checked %1, 1 new</source>
        <translation>geprüft um %1, 1 neuer Artikel</translation>
    </message>
    <message>
        <source>checked %1, %2 new</source>
        <translation>geprüft um %1, %2 neue Artikel</translation>
    </message>
</context>
<context>
    <name>WatchSettingsBox</name>
    <message>
        <source>Watching</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Watch this group</source>
        <translation>Diese Gruppe überwachen</translation>
    </message>
    <message>
        <source>Re-run this group&apos;s searches in the background while Bidwren runs and show what is new </source>
        <translation>Die Suchen dieser Gruppe im Hintergrund wiederholen, solange Bidwren läuft, und Neues anzeigen </translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Watch interval in minutes</source>
        <translation>Überwachungsabstand in Minuten</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
</context>
<context>
    <name>WatchStore</name>
    <message>
        <source>The search store could not be updated to keep watched searches: %1</source>
        <translation>Der Suchspeicher konnte nicht für überwachte Suchen erweitert werden: %1</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>This address is not a web page and is not opened:<byte value="xd"/>
%1</source>
        <translation>Diese Adresse ist keine Webseite und wird nicht geöffnet:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Auction Not Opened</source>
        <translation>Auktion nicht geöffnet</translation>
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
    <name>frm_bwn2_ExportData</name>
    <message>
        <source>Auction Export Data</source>
        <translation>Auktionsdaten exportieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Select the directory where you want to save your data  (example:  c:\temp\ )</source>
        <translation>Wählen Sie das Verzeichnis, in dem Sie Ihre Daten speichern möchten  (Beispiel:  c:\temp\ )</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Backup Directory:</source>
        <translation>Sicherungsverzeichnis:</translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Click to backup your data to the selected directory:</source>
        <translation>Klicken Sie, um Ihre Daten im gewählten Verzeichnis zu sichern:</translation>
    </message>
    <message>
        <source>Make Backup Copy</source>
        <translation>Sicherungskopie erstellen</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Fortschritt der Sicherung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Follow the steps below to save a backup copy of your auction searches and tracking.</source>
        <translation>Folgen Sie den Schritten unten, um eine Sicherungskopie Ihrer Auktionssuchen und beobachteten Auktionen zu speichern.</translation>
    </message>
    <message>
        <source>Error with drive selection. Check the device</source>
        <translation>Fehler bei der Laufwerksauswahl. Prüfen Sie das Gerät</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Laufwerksfehler</translation>
    </message>
    <message>
        <source>%1 of %2 MB copied</source>
        <translation>%1 von %2 MB kopiert</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Kopie wird geprüft ...</translation>
    </message>
    <message>
        <source>Your data was succesfully copied to:  <byte value="xd"/>
<byte value="xd"/>
DIRECTORY:  %1<byte value="xd"/>
FILENAME:  %2</source>
        <translation>Ihre Daten wurden erfolgreich kopiert nach:  <byte value="xd"/>
<byte value="xd"/>
VERZEICHNIS:  %1<byte value="xd"/>
DATEINAME:  %2</translation>
    </message>
    <message>
        <source>Data Files Exported</source>
        <translation>Datendateien exportiert</translation>
    </message>
    <message>
        <source>There was an error exporting the %1 file to:  %2</source>
        <translation>Fehler beim Exportieren der Datei %1 nach:  %2</translation>
    </message>
    <message>
        <source>Error Exporting File %1</source>
        <translation>Fehler beim Exportieren der Datei %1</translation>
    </message>
    <message>
        <source>Some data files may NOT have been exported!<byte value="xd"/>
<byte value="xd"/>
The export was either cancelled or an error occured during the export.<byte value="xd"/>
<byte value="xd"/>
The data will remain in the grid until a succesful export has been completed.</source>
        <translation>Einige Datendateien wurden möglicherweise NICHT exportiert!<byte value="xd"/>
<byte value="xd"/>
Der Export wurde entweder abgebrochen, oder beim Export ist ein Fehler aufgetreten.<byte value="xd"/>
<byte value="xd"/>
Die Daten bleiben in der Tabelle, bis ein Export erfolgreich abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Error: Data Files Not Exported</source>
        <translation>Fehler: Datendateien nicht exportiert</translation>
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
