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
    <name>AlertNote</name>
    <message>
        <source>View Auction</source>
        <translation>Auktion ansehen</translation>
    </message>
</context>
<context>
    <name>AlertWindow</name>
    <message>
        <source>%1 - Auctions ending soon</source>
        <translation>%1 - Bald endende Auktionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AuctionAlert</name>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Auction ends in %1</source>
        <translation>Auktion endet in %1</translation>
    </message>
    <message>
        <source>Ends: %1</source>
        <translation>Endet: %1</translation>
    </message>
    <message>
        <source>%1 tracked auctions end within %2</source>
        <translation>%1 beobachtete Auktionen enden innerhalb von %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>AuctionTracker</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No auctions being tracked.</source>
        <translation>Es werden keine Auktionen beobachtet.</translation>
    </message>
    <message>
        <source>Updating auction tracking list ...</source>
        <translation>Liste der beobachteten Auktionen wird aktualisiert ...</translation>
    </message>
    <message>
        <source>Auctions can only be saved from the Auction Browser &amp; Tracker tab</source>
        <translation>Auktionen können nur auf der Registerkarte „Ansehen &amp; Beobachten“ gespeichert werden</translation>
    </message>
    <message>
        <source>Auction Not Saved</source>
        <translation>Auktion nicht gespeichert</translation>
    </message>
    <message>
        <source>Track this auction?<byte value="xd"/>
%1</source>
        <translation>Diese Auktion beobachten?<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Track eBay Auction</source>
        <translation>eBay-Auktion beobachten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time.<byte value="xd"/>
<byte value="xd"/>
Type the end in your computer&apos;s time, for example %2.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit.<byte value="xd"/>
<byte value="xd"/>
Geben Sie das Ende in der Uhrzeit Ihres Computers ein, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>End Time Not Saved</source>
        <translation>Endzeit nicht gespeichert</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Endet:</translation>
    </message>
    <message>
        <source>Site time:</source>
        <translation>Zeit der Auktionsseite:</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>End times are shown in the auction site&apos;s own time.</source>
        <translation>Endzeiten werden in der Zeit der Auktionsseite angezeigt.</translation>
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
    <name>BidwrenApp</name>
    <message>
        <source>Bidwren is already running.<byte value="xd"/>
Only one version of the program can run at a time.</source>
        <translation>Bidwren läuft bereits.<byte value="xd"/>
Es kann immer nur eine Instanz des Programms laufen.</translation>
    </message>
    <message>
        <source>Program Already Running</source>
        <translation>Programm läuft bereits</translation>
    </message>
    <message>
        <source>The site addresses cannot be read from the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Die Adressen der Seite können nicht aus der Datei gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Bidwren uses the site addresses &quot;%1&quot; instead.</source>
        <translation>Bidwren verwendet stattdessen die Adressen „%1“.</translation>
    </message>
    <message>
        <source>Bidwren keeps the site addresses &quot;%1&quot;.</source>
        <translation>Bidwren behält die Adressen „%1“ bei.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Bidwren cannot start because of the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Bidwren kann wegen dieser Datei nicht starten:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>BrowseList</name>
    <message>
        <source>No page title. Page can not be displayed.</source>
        <translation>Kein Seitentitel. Die Seite kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Wird aktualisiert ...</translation>
    </message>
</context>
<context>
    <name>BrowseTab</name>
    <message>
        <source>Result page navigation</source>
        <translation>Navigation der Ergebnisseiten</translation>
    </message>
    <message>
        <source>Open Auctions in Default Windows Browser</source>
        <translation>Auktionen im Standardbrowser öffnen</translation>
    </message>
    <message>
        <source>Search results %1</source>
        <translation>Suchergebnisse %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tab %1</translation>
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
    <name>SearchGroupPanel</name>
    <message>
        <source>Auction Search Group</source>
        <translation>Auktions-Suchgruppe</translation>
    </message>
    <message>
        <source>%1 (%2 new)</source>
        <translation>%1 (%2 neu)</translation>
    </message>
    <message>
        <source>New auctions were found for this group</source>
        <translation>Für diese Gruppe wurden neue Auktionen gefunden</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Double qoute symbol &quot; not allowed in Search Group name.</source>
        <translation>Das Anführungszeichen &quot; ist im Namen einer Suchgruppe nicht erlaubt.</translation>
    </message>
    <message>
        <source>Search Group NOT Saved</source>
        <translation>Suchgruppe NICHT gespeichert</translation>
    </message>
    <message>
        <source>Add new Search Group</source>
        <translation>Neue Suchgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Select a Search Group to edit.</source>
        <translation>Wählen Sie die Suchgruppe, die Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Group Not Selected</source>
        <translation>Keine Gruppe gewählt</translation>
    </message>
    <message>
        <source>Edit Search Group</source>
        <translation>Suchgruppe bearbeiten</translation>
    </message>
    <message>
        <source>No Search Groups available. Click Add to create a new group.</source>
        <translation>Keine Suchgruppen vorhanden. Klicken Sie auf „Hinzufügen“, um eine neue Gruppe anzulegen.</translation>
    </message>
    <message>
        <source>Group Does Not Exist</source>
        <translation>Gruppe existiert nicht</translation>
    </message>
    <message>
        <source>Select Search Group first.</source>
        <translation>Wählen Sie zuerst eine Suchgruppe.</translation>
    </message>
    <message>
        <source>Search Group Not Selected</source>
        <translation>Keine Suchgruppe gewählt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Search Group:  &quot; %1 &quot;  ?</source>
        <translation>Möchten Sie die Suchgruppe  „%1“  wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Search Group?</source>
        <translation>Suchgruppe löschen?</translation>
    </message>
    <message>
        <source>Only 10 search phrases allowed per search group.</source>
        <translation>Pro Suchgruppe sind nur 10 Suchbegriffe erlaubt.</translation>
    </message>
    <message>
        <source>Search Phrase Limit</source>
        <translation>Höchstzahl der Suchbegriffe</translation>
    </message>
    <message>
        <source>No search phrases to delete.</source>
        <translation>Keine Suchbegriffe zum Löschen vorhanden.</translation>
    </message>
    <message>
        <source>Record Count = 0</source>
        <translation>Anzahl Datensätze = 0</translation>
    </message>
    <message>
        <source>Select a search phrase to delete.</source>
        <translation>Wählen Sie den Suchbegriff, den Sie löschen möchten.</translation>
    </message>
    <message>
        <source>No Record Selected</source>
        <translation>Kein Datensatz gewählt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Search Phrase:  &quot; %1&quot;  ?</source>
        <translation>Möchten Sie den Suchbegriff  „%1“  wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Search Phrase?</source>
        <translation>Suchbegriff löschen?</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>You must sign in to eBay to see completed eBay auctions.
Sign in and then re-run your search.</source>
        <translation>Um beendete Angebote bei eBay zu sehen, müssen Sie eingeloggt sein.
Loggen Sie sich ein und starten Sie dann Ihre Suche erneut.</translation>
    </message>
    <message>
        <source>eBay Sign In Required</source>
        <translation>Einloggen bei eBay erforderlich</translation>
    </message>
    <message>
        <source>Enter a Search Phrases into the Search textbox.</source>
        <translation>Geben Sie einen Suchbegriff in das Suchfeld ein.</translation>
    </message>
    <message>
        <source>No Search Phrase Entered</source>
        <translation>Kein Suchbegriff eingegeben</translation>
    </message>
    <message>
        <source>This Category contains no Search Phrases</source>
        <translation>Diese Kategorie enthält keine Suchbegriffe</translation>
    </message>
    <message>
        <source>No Search Phrases Found</source>
        <translation>Keine Suchbegriffe gefunden</translation>
    </message>
    <message>
        <source>These search phrases could not be read from the search store and were not searched:<byte value="xd"/>
%1</source>
        <translation>Diese Suchbegriffe konnten nicht aus dem Suchspeicher gelesen werden und wurden nicht gesucht:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Search Phrases Not Read</source>
        <translation>Suchbegriffe nicht gelesen</translation>
    </message>
    <message>
        <source>This search has no address on the site chosen under &quot;Site addresses&quot; (%1).</source>
        <translation>Diese Suche hat auf der unter „Adressen der Seite“ gewählten Seite (%1) keine Adresse.</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>My eBay Searches</source>
        <translation>Meine eBay-Suchen</translation>
    </message>
    <message>
        <source>eBay Country:</source>
        <translation>eBay-Land:</translation>
    </message>
    <message>
        <source>eBay Country</source>
        <translation>eBay-Land</translation>
    </message>
    <message>
        <source>Single Search</source>
        <translation>Einzelsuche</translation>
    </message>
    <message>
        <source>Mulitiple Search</source>
        <translation>Mehrfachsuche</translation>
    </message>
    <message>
        <source>Global Search Options</source>
        <translation>Allgemeine Suchoptionen</translation>
    </message>
    <message>
        <source>Completed Auctions</source>
        <translation>Beendete Angebote</translation>
    </message>
    <message>
        <source># Records:</source>
        <translation>Anzahl Treffer:</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Lookup eBay Category ...</source>
        <translation>eBay-Kategorie nachschlagen ...</translation>
    </message>
    <message>
        <source>Edit List ...</source>
        <translation>Liste bearbeiten ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>View All Search Options ...</source>
        <translation>Alle Suchoptionen anzeigen ...</translation>
    </message>
    <message>
        <source>Save this Search...</source>
        <translation>Diese Suche speichern...</translation>
    </message>
    <message>
        <source>Type of Search:</source>
        <translation>Art der Suche:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Search Keywords:</source>
        <translation>Stichwörter:</translation>
    </message>
    <message>
        <source>Search Groups</source>
        <translation>Suchgruppen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search Text &amp;&amp; Options</source>
        <translation>Suchtext &amp;&amp; Optionen</translation>
    </message>
    <message>
        <source>Search Text and Options</source>
        <translation>Suchtext und Optionen</translation>
    </message>
    <message>
        <source>Phrase numbers</source>
        <translation>Nummern der Suchbegriffe</translation>
    </message>
    <message>
        <source>Select the sort type  - eBay only </source>
        <translation>Sortierung wählen  - nur eBay </translation>
    </message>
    <message>
        <source>Number of auction search items to display at one time - eBay only </source>
        <translation>Anzahl der Suchtreffer, die auf einmal angezeigt werden - nur eBay </translation>
    </message>
    <message>
        <source>Search completed auctions - eBay only </source>
        <translation>In beendeten Angeboten suchen - nur eBay </translation>
    </message>
    <message>
        <source>Enter your search text or phrase here </source>
        <translation>Geben Sie hier Ihren Suchtext oder Suchbegriff ein </translation>
    </message>
    <message>
        <source>Search auction site for the selected text or search group </source>
        <translation>Die Auktionsseite nach dem gewählten Text oder der gewählten Suchgruppe durchsuchen </translation>
    </message>
    <message>
        <source>Select an auction site or sub-site to search </source>
        <translation>Wählen Sie die Auktionsseite oder den Bereich, in dem gesucht wird </translation>
    </message>
    <message>
        <source>Select one of your saved searches to search </source>
        <translation>Wählen Sie eine Ihrer gespeicherten Suchen aus </translation>
    </message>
    <message>
        <source>Add a new Search Group </source>
        <translation>Neue Suchgruppe hinzufügen </translation>
    </message>
    <message>
        <source>Edit the selected Search Group </source>
        <translation>Gewählte Suchgruppe bearbeiten </translation>
    </message>
    <message>
        <source>Delete the selected Search Group </source>
        <translation>Gewählte Suchgruppe löschen </translation>
    </message>
    <message>
        <source>Add a new Search Phrase and set its search options </source>
        <translation>Neuen Suchbegriff hinzufügen und seine Suchoptionen festlegen </translation>
    </message>
    <message>
        <source>Edit the selected Search Phrase and search options </source>
        <translation>Gewählten Suchbegriff und seine Suchoptionen bearbeiten </translation>
    </message>
    <message>
        <source>Delete the selected Search Phrase </source>
        <translation>Gewählten Suchbegriff löschen </translation>
    </message>
    <message>
        <source>items ending first</source>
        <translation>bald endende Angebote zuerst</translation>
    </message>
    <message>
        <source>new items first</source>
        <translation>neu eingestellte Angebote zuerst</translation>
    </message>
    <message>
        <source>lowest prices first</source>
        <translation>niedrigste Preise zuerst</translation>
    </message>
    <message>
        <source>highest prices first</source>
        <translation>höchste Preise zuerst</translation>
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
    <name>StoreCopier</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>StoreErrorMessage</name>
    <message>
        <source>This group name already exists. Name must be unique. Record was NOT added.</source>
        <translation>Dieser Gruppenname ist bereits vorhanden. Der Name muss eindeutig sein. Der Datensatz wurde NICHT hinzugefügt.</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT added</source>
        <translation>Fehler beim Bearbeiten des Datensatzes. Der Datensatz wurde NICHT hinzugefügt</translation>
    </message>
    <message>
        <source>This group name already exists. Name must be unique. Record was NOT modified.</source>
        <translation>Dieser Gruppenname ist bereits vorhanden. Der Name muss eindeutig sein. Der Datensatz wurde NICHT geändert.</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT modified</source>
        <translation>Fehler beim Bearbeiten des Datensatzes. Der Datensatz wurde NICHT geändert</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT deleted</source>
        <translation>Fehler beim Bearbeiten des Datensatzes. Der Datensatz wurde NICHT gelöscht</translation>
    </message>
    <message>
        <source>No Category Entered !</source>
        <translation>Keine Kategorie eingegeben!</translation>
    </message>
    <message>
        <source>Category Not Found !</source>
        <translation>Kategorie nicht gefunden!</translation>
    </message>
    <message>
        <source>No record found.</source>
        <translation>Kein Datensatz gefunden.</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Keine Kategorie</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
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
    <name>TextFilters</name>
    <message>
        <source>The | symbol is not allowed</source>
        <translation>Das Zeichen | ist nicht erlaubt</translation>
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
    <name>TrackedAuctionModel</name>
    <message>
        <source>%1 (site time)</source>
        <translation>%1 (Zeit der Auktionsseite)</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1 T. %2</translation>
    </message>
    <message>
        <source>The auction&apos;s page named no end time: double-click to type it in your computer&apos;s time.</source>
        <translation>Die Auktionsseite nannte kein Ende: Doppelklicken Sie, um es in der Uhrzeit Ihres Computers einzugeben.</translation>
    </message>
    <message>
        <source>Site time: %1</source>
        <translation>Zeit der Auktionsseite: %1</translation>
    </message>
    <message>
        <source>Track Date</source>
        <translation>Beobachtet seit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Item Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>End Date (Local Time)</source>
        <translation>Angebotsende (Ortszeit)</translation>
    </message>
    <message>
        <source>End Date (eBay Time)</source>
        <translation>Angebotsende (eBay-Zeit)</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>enter end time</source>
        <translation>Endzeit eingeben</translation>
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
    <name>ViewTrackTab</name>
    <message>
        <source>Auction page navigation</source>
        <translation>Navigation der Auktionsseite</translation>
    </message>
    <message>
        <source>Track Auction</source>
        <translation>Auktion beobachten</translation>
    </message>
    <message>
        <source>Side browse mode</source>
        <translation>Ansicht mit Seitenleiste</translation>
    </message>
    <message>
        <source>Full browse mode</source>
        <translation>Vollansicht</translation>
    </message>
    <message>
        <source>View Seller&apos;s ... </source>
        <translation>Vom Verkäufer anzeigen ... </translation>
    </message>
    <message>
        <source>Other Items</source>
        <translation>Weitere Artikel</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Auction List:</source>
        <translation>Auktionsliste:</translation>
    </message>
    <message>
        <source>Just Looking</source>
        <translation>Nur angesehen</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Auction Items:</source>
        <translation>Auktionsartikel:</translation>
    </message>
    <message>
        <source>Tracked auctions page</source>
        <translation>Seite der beobachteten Auktionen</translation>
    </message>
    <message>
        <source>Delete Selected Auction</source>
        <translation>Gewählte Auktion löschen</translation>
    </message>
    <message>
        <source>Tracked auctions</source>
        <translation>Beobachtete Auktionen</translation>
    </message>
    <message>
        <source>View Auction</source>
        <translation>Auktion ansehen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Alert (minutes before end):</source>
        <translation>Hinweis (Minuten vor Ende):</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Auction Item:</source>
        <translation>Auktionsartikel:</translation>
    </message>
    <message>
        <source>Auction   </source>
        <translation>Auktion   </translation>
    </message>
    <message>
        <source>Seller&apos;s Other Items   </source>
        <translation>Weitere Artikel des Verkäufers   </translation>
    </message>
    <message>
        <source>Seller&apos;s Feedback   </source>
        <translation>Bewertungen des Verkäufers   </translation>
    </message>
    <message>
        <source>Auction</source>
        <translation>Auktion</translation>
    </message>
    <message>
        <source>Seller&apos;s other items</source>
        <translation>Weitere Artikel des Verkäufers</translation>
    </message>
    <message>
        <source>Seller&apos;s feedback</source>
        <translation>Bewertungen des Verkäufers</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Bieten</translation>
    </message>
    <message>
        <source>Bookmark the currently displayed auction or web page </source>
        <translation>Die angezeigte Auktion oder Webseite als Lesezeichen speichern </translation>
    </message>
    <message>
        <source>Delete the link to this bookmark </source>
        <translation>Den Link dieses Lesezeichens löschen </translation>
    </message>
    <message>
        <source>Display the selected auction or web page </source>
        <translation>Die gewählte Auktion oder Webseite anzeigen </translation>
    </message>
    <message>
        <source>Double click to display the selected auction or web page  </source>
        <translation>Doppelklicken, um die gewählte Auktion oder Webseite anzuzeigen  </translation>
    </message>
    <message>
        <source>Minutes before a tracked auction ends at which Bidwren tells you; Off for no alert </source>
        <translation>Minuten vor dem Ende einer beobachteten Auktion, zu denen Bidwren Sie benachrichtigt; Aus für keinen Hinweis </translation>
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
    <name>frm_EditKeywords</name>
    <message>
        <source>Edit Search Keywords</source>
        <translation>Stichwörter bearbeiten</translation>
    </message>
    <message>
        <source>Keyword List:</source>
        <translation>Stichwortliste:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>frm_bwn1_CatLookup</name>
    <message>
        <source>Category Name:</source>
        <translation>Kategoriename:</translation>
    </message>
    <message>
        <source>Category Number:</source>
        <translation>Kategorienummer:</translation>
    </message>
    <message>
        <source>Reset Fields</source>
        <translation>Felder zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Major Category:</source>
        <translation>Hauptkategorie:</translation>
    </message>
    <message>
        <source>Sub-Category:</source>
        <translation>Unterkategorie:</translation>
    </message>
    <message>
        <source>Category page navigation</source>
        <translation>Navigation der Kategorieseiten</translation>
    </message>
    <message>
        <source>eBay Category Lookup</source>
        <translation>eBay-Kategorie nachschlagen</translation>
    </message>
    <message>
        <source>Select the major eBay category that you want.</source>
        <translation>Wählen Sie die gewünschte eBay-Hauptkategorie.</translation>
    </message>
    <message>
        <source>Double-click on a sub-category number to select it.</source>
        <translation>Doppelklicken Sie auf die Nummer einer Unterkategorie, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Highlight and drag a sub-category name to the Catgory Name textbox.</source>
        <translation>Markieren Sie den Namen einer Unterkategorie und ziehen Sie ihn in das Feld „Kategoriename“.</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_DBedit</name>
    <message>
        <source>Search Manager - Multiple Search</source>
        <translation>Suchverwaltung - Mehrfachsuche</translation>
    </message>
    <message>
        <source>Search Manager  - Single Search</source>
        <translation>Suchverwaltung - Einzelsuche</translation>
    </message>
    <message>
        <source>Search Manager - Save Quick Search</source>
        <translation>Suchverwaltung - Schnellsuche speichern</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Textoptionen</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Search Text:</source>
        <translation>Suchtext:</translation>
    </message>
    <message>
        <source>Word Options</source>
        <translation>Wortoptionen</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Alle Wörter</translation>
    </message>
    <message>
        <source>Any words</source>
        <translation>Beliebige Wörter</translation>
    </message>
    <message>
        <source>Exact phrase</source>
        <translation>Genaue Wortfolge</translation>
    </message>
    <message>
        <source>Text to Search</source>
        <translation>Zu durchsuchender Text</translation>
    </message>
    <message>
        <source>Title Only</source>
        <translation>Nur Titel</translation>
    </message>
    <message>
        <source>Title &amp;&amp; Description</source>
        <translation>Titel &amp;&amp; Beschreibung</translation>
    </message>
    <message>
        <source>Search auction title only </source>
        <translation>Nur im Titel der Auktion suchen </translation>
    </message>
    <message>
        <source>Search auction title AND description </source>
        <translation>Im Titel UND in der Beschreibung der Auktion suchen </translation>
    </message>
    <message>
        <source>Exclude Text:</source>
        <translation>Text ausschließen:</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>Grundoptionen</translation>
    </message>
    <message>
        <source>Type of Search:</source>
        <translation>Art der Suche:</translation>
    </message>
    <message>
        <source>Buy It Now - items only</source>
        <translation>Nur Artikel mit Sofort-Kaufen</translation>
    </message>
    <message>
        <source>Seller Accepts PayPal Payment</source>
        <translation>Verkäufer akzeptiert PayPal</translation>
    </message>
    <message>
        <source>Auction Category:</source>
        <translation>Auktionskategorie:</translation>
    </message>
    <message>
        <source>Select a major eBay category</source>
        <translation>eBay-Hauptkategorie wählen</translation>
    </message>
    <message>
        <source>Major eBay category</source>
        <translation>eBay-Hauptkategorie</translation>
    </message>
    <message>
        <source>Enter a specific eBay category number</source>
        <translation>Bestimmte eBay-Kategorienummer eingeben</translation>
    </message>
    <message>
        <source>Category Name (required):</source>
        <translation>Kategoriename (erforderlich):</translation>
    </message>
    <message>
        <source>Category Number (required):</source>
        <translation>Kategorienummer (erforderlich):</translation>
    </message>
    <message>
        <source>Lookup eBay Category ...</source>
        <translation>eBay-Kategorie nachschlagen ...</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Price Range</source>
        <translation>Preisspanne</translation>
    </message>
    <message>
        <source>Min $</source>
        <translation>Min. $</translation>
    </message>
    <message>
        <source>Max $</source>
        <translation>Max. $</translation>
    </message>
    <message>
        <source>Auction Location</source>
        <translation>Artikelstandort</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a Group &gt;&gt;&gt;&gt;&gt;</source>
        <translation>Gruppe wählen &gt;&gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Select a group</source>
        <translation>Wählen Sie eine Gruppe</translation>
    </message>
    <message>
        <source>Search Group Required</source>
        <translation>Suchgruppe erforderlich</translation>
    </message>
    <message>
        <source>Category Name and Category Number are required.</source>
        <translation>Kategoriename und Kategorienummer sind erforderlich.</translation>
    </message>
    <message>
        <source>Blank Fields not Allowed</source>
        <translation>Leere Felder nicht erlaubt</translation>
    </message>
    <message>
        <source>Category Number must be a numeric value.</source>
        <translation>Die Kategorienummer muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Category Number Field</source>
        <translation>Feld Kategorienummer</translation>
    </message>
    <message>
        <source>No Search Phrase Entered!  Blank entry NOT allowed</source>
        <translation>Kein Suchbegriff eingegeben!  Ein leerer Eintrag ist NICHT erlaubt</translation>
    </message>
    <message>
        <source>Record NOT Saved</source>
        <translation>Datensatz NICHT gespeichert</translation>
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
<context>
    <name>frm_bwn_db_converter</name>
    <message>
        <source>%1 text cut to the length its column allows</source>
        <translation>%1 Text auf die zulässige Länge seiner Spalte gekürzt</translation>
    </message>
    <message>
        <source>%1 texts cut to the length their column allows</source>
        <translation>%1 Texte auf die zulässige Länge ihrer Spalte gekürzt</translation>
    </message>
    <message>
        <source>%1 value left out (its column could not hold it; the column default was used)</source>
        <translation>%1 Wert ausgelassen (seine Spalte konnte ihn nicht aufnehmen; der Standardwert der Spalte wurde verwendet)</translation>
    </message>
    <message>
        <source>%1 values left out (their column could not hold them; the column default was used)</source>
        <translation>%1 Werte ausgelassen (ihre Spalte konnte sie nicht aufnehmen; der Standardwert der Spalte wurde verwendet)</translation>
    </message>
    <message>
        <source>%1 row refused by the current version (not copied)</source>
        <translation>%1 Zeile von der aktuellen Version abgelehnt (nicht kopiert)</translation>
    </message>
    <message>
        <source>%1 rows refused by the current version (not copied)</source>
        <translation>%1 Zeilen von der aktuellen Version abgelehnt (nicht kopiert)</translation>
    </message>
    <message>
        <source>Bidwren - Search Copier 2.0</source>
        <translation>Bidwren - Suchen kopieren 2.0</translation>
    </message>
    <message>
        <source>1. Old Search Database</source>
        <translation>1. Alte Suchdatenbank</translation>
    </message>
    <message>
        <source>View Old Data</source>
        <translation>Alte Daten anzeigen</translation>
    </message>
    <message>
        <source>2. New Search Database</source>
        <translation>2. Neue Suchdatenbank</translation>
    </message>
    <message>
        <source>View New Data</source>
        <translation>Neue Daten anzeigen</translation>
    </message>
    <message>
        <source>3. Copy Searches &gt;&gt;</source>
        <translation>3. Suchen kopieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation>Fortschritt des Kopierens</translation>
    </message>
    <message>
        <source>Copying %1: %2 of %3 rows</source>
        <translation>%1 wird kopiert: %2 von %3 Zeilen</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Double click to select a directory </source>
        <translation>Doppelklicken, um ein Verzeichnis zu wählen </translation>
    </message>
    <message>
        <source>Directory list</source>
        <translation>Verzeichnisliste</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Categories &amp;&amp; Search Text:</source>
        <translation>Kategorien &amp;&amp; Suchtext:</translation>
    </message>
    <message>
        <source>Could not find the file:  %1   <byte value="xd"/>
in directory:  %2</source>
        <translation>Die Datei wurde nicht gefunden:  %1   <byte value="xd"/>
im Verzeichnis:  %2</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Copy was NOT successful. Check location of files.</source>
        <translation>Das Kopieren war NICHT erfolgreich. Prüfen Sie den Speicherort der Dateien.</translation>
    </message>
    <message>
        <source>Error Copying Searches</source>
        <translation>Fehler beim Kopieren der Suchen</translation>
    </message>
    <message>
        <source>Your old searches have been successfully copied into your current version.</source>
        <translation>Ihre alten Suchen wurden erfolgreich in Ihre aktuelle Version kopiert.</translation>
    </message>
    <message>
        <source>Auction Search Import</source>
        <translation>Import der Auktionssuchen</translation>
    </message>
    <message>
        <source>Copy was NOT successful for every table.<byte value="xd"/>
These tables could not be copied and were left as they were:  %1</source>
        <translation>Das Kopieren war NICHT für jede Tabelle erfolgreich.<byte value="xd"/>
Diese Tabellen konnten nicht kopiert werden und blieben unverändert:  %1</translation>
    </message>
    <message>
        <source>Your old searches have been copied into your current version, but not all of them as they were.</source>
        <translation>Ihre alten Suchen wurden in Ihre aktuelle Version kopiert, aber nicht alle unverändert.</translation>
    </message>
</context>
</TS>
