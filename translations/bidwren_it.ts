<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddressProfile</name>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a valid address profile.</source>
        <translation>Il file non è un profilo di indirizzi valido.</translation>
    </message>
    <message>
        <source>The address profile lacks the piece %1.</source>
        <translation>Nel profilo di indirizzi manca la voce %1.</translation>
    </message>
</context>
<context>
    <name>AddressTemplate</name>
    <message>
        <source>&quot;{&quot; without &quot;}&quot;</source>
        <translation>&quot;{&quot; senza &quot;}&quot;</translation>
    </message>
    <message>
        <source>unknown field {%1}</source>
        <translation>campo sconosciuto {%1}</translation>
    </message>
    <message>
        <source>unknown encoding {%1}</source>
        <translation>codifica sconosciuta {%1}</translation>
    </message>
</context>
<context>
    <name>AlertNote</name>
    <message>
        <source>View Auction</source>
        <translation>Visualizza asta</translation>
    </message>
</context>
<context>
    <name>AlertWindow</name>
    <message>
        <source>%1 - Auctions ending soon</source>
        <translation>%1 - Aste in scadenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AuctionAlert</name>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>Auction ends in %1</source>
        <translation>L&apos;asta termina tra %1</translation>
    </message>
    <message>
        <source>Ends: %1</source>
        <translation>Termina: %1</translation>
    </message>
    <message>
        <source>%1 tracked auctions end within %2</source>
        <translation>%1 aste osservate terminano entro %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
</context>
<context>
    <name>AuctionTracker</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No auctions being tracked.</source>
        <translation>Nessuna asta osservata.</translation>
    </message>
    <message>
        <source>Updating auction tracking list ...</source>
        <translation>Aggiornamento dell&apos;elenco delle aste osservate ...</translation>
    </message>
    <message>
        <source>Auctions can only be saved from the Auction Browser &amp; Tracker tab</source>
        <translation>Le aste possono essere salvate solo dalla scheda &quot;Vedi &amp; Osserva&quot;</translation>
    </message>
    <message>
        <source>Auction Not Saved</source>
        <translation>Asta non salvata</translation>
    </message>
    <message>
        <source>Track this auction?<byte value="xd"/>
%1</source>
        <translation>Osservare questa asta?<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Track eBay Auction</source>
        <translation>Osserva asta eBay</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time.<byte value="xd"/>
<byte value="xd"/>
Type the end in your computer&apos;s time, for example %2.</source>
        <translation>&quot;%1&quot; non è una data con ora.<byte value="xd"/>
<byte value="xd"/>
Inserire la fine nell&apos;ora del proprio computer, ad esempio %2.</translation>
    </message>
    <message>
        <source>End Time Not Saved</source>
        <translation>Ora di fine non salvata</translation>
    </message>
    <message>
        <source>Ends:</source>
        <translation>Termina:</translation>
    </message>
    <message>
        <source>Site time:</source>
        <translation>Ora del sito:</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trovata:</translation>
    </message>
    <message>
        <source>End times are shown in the auction site&apos;s own time.</source>
        <translation>Le ore di fine sono mostrate nell&apos;ora del sito d&apos;aste.</translation>
    </message>
</context>
<context>
    <name>BackupCopier</name>
    <message>
        <source>Floppy disk not ready!<byte value="xd"/>
Check Floppy Drive A:</source>
        <translation>Dischetto non pronto!<byte value="xd"/>
Controllare l&apos;unità floppy A:</translation>
    </message>
    <message>
        <source>Floppy Drive Error</source>
        <translation>Errore dell&apos;unità floppy</translation>
    </message>
    <message>
        <source>Directory not found!<byte value="xd"/>
Check directory.</source>
        <translation>Cartella non trovata!<byte value="xd"/>
Controllare la cartella.</translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Errore della cartella</translation>
    </message>
    <message>
        <source>The file  %1  already exists !<byte value="xd"/>
Do you want to overwrite the file ?</source>
        <translation>Il file  %1  esiste già!<byte value="xd"/>
Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Overwrite File ?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>The %1 file was not exported.</source>
        <translation>Il file %1 non è stato esportato.</translation>
    </message>
    <message>
        <source>File Not Exported</source>
        <translation>File non esportato</translation>
    </message>
</context>
<context>
    <name>BidwrenApp</name>
    <message>
        <source>Bidwren is already running.<byte value="xd"/>
Only one version of the program can run at a time.</source>
        <translation>Bidwren è già in esecuzione.<byte value="xd"/>
Può essere in esecuzione una sola copia del programma alla volta.</translation>
    </message>
    <message>
        <source>Program Already Running</source>
        <translation>Programma già in esecuzione</translation>
    </message>
    <message>
        <source>The site addresses cannot be read from the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Impossibile leggere gli indirizzi del sito dal file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Bidwren uses the site addresses &quot;%1&quot; instead.</source>
        <translation>Bidwren usa invece gli indirizzi del sito &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bidwren keeps the site addresses &quot;%1&quot;.</source>
        <translation>Bidwren mantiene gli indirizzi del sito &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Bidwren cannot start because of the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Bidwren non può avviarsi a causa del file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>BrowseList</name>
    <message>
        <source>No page title. Page can not be displayed.</source>
        <translation>Nessun titolo di pagina. Impossibile visualizzare la pagina.</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Aggiornamento ...</translation>
    </message>
</context>
<context>
    <name>BrowseTab</name>
    <message>
        <source>Result page navigation</source>
        <translation>Navigazione delle pagine dei risultati</translation>
    </message>
    <message>
        <source>Open Auctions in Default Windows Browser</source>
        <translation>Apri le aste nel browser predefinito</translation>
    </message>
    <message>
        <source>Search results %1</source>
        <translation>Risultati della ricerca %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Scheda %1</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>%1 cannot start because its data folder cannot be set up:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Impossibile avviare %1 perché non è possibile preparare la sua cartella dei dati:<byte value="xd"/>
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
        <translation>Impossibile leggere l&apos;elenco delle parole chiave dal file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Read</source>
        <translation>Elenco parole chiave non letto</translation>
    </message>
    <message>
        <source>The keyword list could not be saved to the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Impossibile salvare l&apos;elenco delle parole chiave nel file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Saved</source>
        <translation>Elenco parole chiave non salvato</translation>
    </message>
</context>
<context>
    <name>NavigationToolbar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>NewItemMarks</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New since the last look (Bidwren)</source>
        <translation>Nuovo dall&apos;ultima visita (Bidwren)</translation>
    </message>
</context>
<context>
    <name>NewItemsList</name>
    <message>
        <source>New auctions of watched groups</source>
        <translation>Nuove aste dei gruppi monitorati</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase di ricerca</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>Nothing new. Tick &quot;Watch this group&quot; on the Multiple Search tab to have a group&apos;s searches re-run in the background.</source>
        <translation>Niente di nuovo. Selezionare &quot;Monitora questo gruppo&quot; nella scheda &quot;Ricerca multipla&quot; per ripetere in background le ricerche di un gruppo.</translation>
    </message>
    <message>
        <source>Mark All as Seen</source>
        <translation>Segna tutti come visti</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The user&apos;s data folder is not known (HOME is not set).</source>
        <translation>La cartella dei dati dell&apos;utente non è nota (HOME non è impostata).</translation>
    </message>
    <message>
        <source>The folder cannot be made or written.</source>
        <translation>Impossibile creare la cartella o scrivervi.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Bidwren is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Bidwren è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License, versione 3 o (a propria scelta) qualsiasi versione successiva. Viene fornito SENZA ALCUNA GARANZIA.</translation>
    </message>
</context>
<context>
    <name>ResourceFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>The section %1 has no count line: the file ends after it.</source>
        <translation>La sezione %1 non ha la riga del conteggio: il file termina subito dopo.</translation>
    </message>
    <message>
        <source>The count of the section %1 is not a whole number from 0 to %2: &quot;%3&quot;.</source>
        <translation>Il conteggio della sezione %1 non è un numero intero da 0 a %2: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The section %1 counts %2 entries but the file ends after %3.</source>
        <translation>La sezione %1 conta %2 voci, ma il file termina dopo %3.</translation>
    </message>
    <message>
        <source>The section %1 is missing.</source>
        <translation>Manca la sezione %1.</translation>
    </message>
    <message>
        <source>The site list &lt;site&gt; has no entry.</source>
        <translation>L&apos;elenco dei siti &lt;site&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The category list &lt;ebay_cat&gt; has no entry.</source>
        <translation>L&apos;elenco delle categorie &lt;ebay_cat&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The region list &lt;ebay_region&gt; has no entry.</source>
        <translation>L&apos;elenco delle regioni &lt;ebay_region&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The key %1 is the last line: its value is read past the end of the file.</source>
        <translation>La chiave %1 è l&apos;ultima riga: il suo valore verrebbe letto oltre la fine del file.</translation>
    </message>
</context>
<context>
    <name>SearchGroupPanel</name>
    <message>
        <source>Auction Search Group</source>
        <translation>Gruppo di ricerche d&apos;aste</translation>
    </message>
    <message>
        <source>%1 (%2 new)</source>
        <translation>%1 (%2 nuovi)</translation>
    </message>
    <message>
        <source>New auctions were found for this group</source>
        <translation>Sono state trovate nuove aste per questo gruppo</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novità</translation>
    </message>
    <message>
        <source>Double qoute symbol &quot; not allowed in Search Group name.</source>
        <translation>Le virgolette &quot; non sono consentite nel nome di un gruppo di ricerca.</translation>
    </message>
    <message>
        <source>Search Group NOT Saved</source>
        <translation>Gruppo di ricerca NON salvato</translation>
    </message>
    <message>
        <source>Add new Search Group</source>
        <translation>Aggiungi nuovo gruppo di ricerca</translation>
    </message>
    <message>
        <source>Select a Search Group to edit.</source>
        <translation>Selezionare il gruppo di ricerca da modificare.</translation>
    </message>
    <message>
        <source>Group Not Selected</source>
        <translation>Nessun gruppo selezionato</translation>
    </message>
    <message>
        <source>Edit Search Group</source>
        <translation>Modifica gruppo di ricerca</translation>
    </message>
    <message>
        <source>No Search Groups available. Click Add to create a new group.</source>
        <translation>Nessun gruppo di ricerca disponibile. Fare clic su &quot;Aggiungi&quot; per creare un nuovo gruppo.</translation>
    </message>
    <message>
        <source>Group Does Not Exist</source>
        <translation>Il gruppo non esiste</translation>
    </message>
    <message>
        <source>Select Search Group first.</source>
        <translation>Selezionare prima un gruppo di ricerca.</translation>
    </message>
    <message>
        <source>Search Group Not Selected</source>
        <translation>Nessun gruppo di ricerca selezionato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Search Group:  &quot; %1 &quot;  ?</source>
        <translation>Eliminare davvero il gruppo di ricerca:  &quot; %1 &quot;  ?</translation>
    </message>
    <message>
        <source>Delete Search Group?</source>
        <translation>Eliminare il gruppo di ricerca?</translation>
    </message>
    <message>
        <source>Only 10 search phrases allowed per search group.</source>
        <translation>Sono consentite solo 10 frasi di ricerca per gruppo.</translation>
    </message>
    <message>
        <source>Search Phrase Limit</source>
        <translation>Limite di frasi di ricerca</translation>
    </message>
    <message>
        <source>No search phrases to delete.</source>
        <translation>Nessuna frase di ricerca da eliminare.</translation>
    </message>
    <message>
        <source>Record Count = 0</source>
        <translation>Numero di record = 0</translation>
    </message>
    <message>
        <source>Select a search phrase to delete.</source>
        <translation>Selezionare la frase di ricerca da eliminare.</translation>
    </message>
    <message>
        <source>No Record Selected</source>
        <translation>Nessun record selezionato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Search Phrase:  &quot; %1&quot;  ?</source>
        <translation>Eliminare davvero la frase di ricerca:  &quot; %1&quot;  ?</translation>
    </message>
    <message>
        <source>Delete Search Phrase?</source>
        <translation>Eliminare la frase di ricerca?</translation>
    </message>
</context>
<context>
    <name>SearchRunner</name>
    <message>
        <source>You must sign in to eBay to see completed eBay auctions.
Sign in and then re-run your search.</source>
        <translation>Per vedere le inserzioni concluse su eBay è necessario accedere a eBay.
Accedere e poi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>eBay Sign In Required</source>
        <translation>Accesso a eBay richiesto</translation>
    </message>
    <message>
        <source>Enter a Search Phrases into the Search textbox.</source>
        <translation>Inserire una frase di ricerca nella casella di ricerca.</translation>
    </message>
    <message>
        <source>No Search Phrase Entered</source>
        <translation>Nessuna frase di ricerca inserita</translation>
    </message>
    <message>
        <source>This Category contains no Search Phrases</source>
        <translation>Questa categoria non contiene frasi di ricerca</translation>
    </message>
    <message>
        <source>No Search Phrases Found</source>
        <translation>Nessuna frase di ricerca trovata</translation>
    </message>
    <message>
        <source>These search phrases could not be read from the search store and were not searched:<byte value="xd"/>
%1</source>
        <translation>Queste frasi di ricerca non sono state lette dall&apos;archivio delle ricerche e non sono state cercate:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Search Phrases Not Read</source>
        <translation>Frasi di ricerca non lette</translation>
    </message>
    <message>
        <source>This search has no address on the site chosen under &quot;Site addresses&quot; (%1).</source>
        <translation>Questa ricerca non ha un indirizzo sul sito scelto in &quot;Indirizzi del sito&quot; (%1).</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>My eBay Searches</source>
        <translation>Le mie ricerche eBay</translation>
    </message>
    <message>
        <source>eBay Country:</source>
        <translation>Paese eBay:</translation>
    </message>
    <message>
        <source>eBay Country</source>
        <translation>Paese eBay</translation>
    </message>
    <message>
        <source>Single Search</source>
        <translation>Ricerca singola</translation>
    </message>
    <message>
        <source>Mulitiple Search</source>
        <translation>Ricerca multipla</translation>
    </message>
    <message>
        <source>Global Search Options</source>
        <translation>Opzioni di ricerca generali</translation>
    </message>
    <message>
        <source>Completed Auctions</source>
        <translation>Inserzioni concluse</translation>
    </message>
    <message>
        <source># Records:</source>
        <translation>N. risultati:</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>Lookup eBay Category ...</source>
        <translation>Cerca categoria eBay ...</translation>
    </message>
    <message>
        <source>Edit List ...</source>
        <translation>Modifica elenco ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>View All Search Options ...</source>
        <translation>Mostra tutte le opzioni di ricerca ...</translation>
    </message>
    <message>
        <source>Save this Search...</source>
        <translation>Salva questa ricerca...</translation>
    </message>
    <message>
        <source>Type of Search:</source>
        <translation>Tipo di ricerca:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Search Keywords:</source>
        <translation>Parole chiave:</translation>
    </message>
    <message>
        <source>Search Groups</source>
        <translation>Gruppi di ricerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Search Text &amp;&amp; Options</source>
        <translation>Testo &amp;&amp; opzioni di ricerca</translation>
    </message>
    <message>
        <source>Search Text and Options</source>
        <translation>Testo e opzioni di ricerca</translation>
    </message>
    <message>
        <source>Phrase numbers</source>
        <translation>Numeri delle frasi di ricerca</translation>
    </message>
    <message>
        <source>Select the sort type  - eBay only </source>
        <translation>Selezionare l&apos;ordinamento  - solo eBay </translation>
    </message>
    <message>
        <source>Number of auction search items to display at one time - eBay only </source>
        <translation>Numero di oggetti trovati da mostrare alla volta - solo eBay </translation>
    </message>
    <message>
        <source>Search completed auctions - eBay only </source>
        <translation>Cerca nelle inserzioni concluse - solo eBay </translation>
    </message>
    <message>
        <source>Enter your search text or phrase here </source>
        <translation>Inserire qui il testo o la frase da cercare </translation>
    </message>
    <message>
        <source>Search auction site for the selected text or search group </source>
        <translation>Cerca nel sito d&apos;aste il testo o il gruppo di ricerca selezionato </translation>
    </message>
    <message>
        <source>Select an auction site or sub-site to search </source>
        <translation>Selezionare il sito d&apos;aste o la sezione in cui cercare </translation>
    </message>
    <message>
        <source>Select one of your saved searches to search </source>
        <translation>Selezionare una delle ricerche salvate </translation>
    </message>
    <message>
        <source>Add a new Search Group </source>
        <translation>Aggiungi un nuovo gruppo di ricerca </translation>
    </message>
    <message>
        <source>Edit the selected Search Group </source>
        <translation>Modifica il gruppo di ricerca selezionato </translation>
    </message>
    <message>
        <source>Delete the selected Search Group </source>
        <translation>Elimina il gruppo di ricerca selezionato </translation>
    </message>
    <message>
        <source>Add a new Search Phrase and set its search options </source>
        <translation>Aggiungi una nuova frase di ricerca e imposta le sue opzioni </translation>
    </message>
    <message>
        <source>Edit the selected Search Phrase and search options </source>
        <translation>Modifica la frase di ricerca selezionata e le sue opzioni </translation>
    </message>
    <message>
        <source>Delete the selected Search Phrase </source>
        <translation>Elimina la frase di ricerca selezionata </translation>
    </message>
    <message>
        <source>items ending first</source>
        <translation>prima le inserzioni in scadenza</translation>
    </message>
    <message>
        <source>new items first</source>
        <translation>prima le inserzioni più recenti</translation>
    </message>
    <message>
        <source>lowest prices first</source>
        <translation>prima i prezzi più bassi</translation>
    </message>
    <message>
        <source>highest prices first</source>
        <translation>prima i prezzi più alti</translation>
    </message>
</context>
<context>
    <name>SiteConfig</name>
    <message>
        <source>The auction site no longer offers a PayPal filter in its searches.</source>
        <translation>Il sito d&apos;aste non offre più un filtro PayPal nelle sue ricerche.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by region.</source>
        <translation>Il sito d&apos;aste non effettua più ricerche per regione.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by the seller&apos;s country in its addresses.</source>
        <translation>Il sito d&apos;aste non cerca più per paese del venditore nei suoi indirizzi.</translation>
    </message>
    <message>
        <source>The auction site shows a buyer&apos;s bids only to the buyer, after signing in.</source>
        <translation>Il sito d&apos;aste mostra le offerte di un acquirente solo all&apos;acquirente stesso, dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>Half.com closed in 2017.</source>
        <translation>Half.com ha chiuso nel 2017.</translation>
    </message>
    <message>
        <source>Amazon closed its auctions long ago.</source>
        <translation>Amazon ha chiuso le sue aste molto tempo fa.</translation>
    </message>
    <message>
        <source>Amazon closed zShops long ago.</source>
        <translation>Amazon ha chiuso zShops molto tempo fa.</translation>
    </message>
    <message>
        <source>Yahoo closed its auctions in the United States long ago.</source>
        <translation>Yahoo ha chiuso le sue aste negli Stati Uniti molto tempo fa.</translation>
    </message>
    <message>
        <source>The auction site shows a member&apos;s bids only to that member, after signing in.</source>
        <translation>Il sito d&apos;aste mostra le offerte di un utente solo all&apos;utente stesso, dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>The auction site no longer shows a member&apos;s earlier user ids.</source>
        <translation>Il sito d&apos;aste non mostra più i precedenti nomi utente di un utente.</translation>
    </message>
    <message>
        <source>The address profile&apos;s piece [%1] %2 cannot be used: %3.</source>
        <translation>La voce [%1] %2 del profilo di indirizzi non è utilizzabile: %3.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuota</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;plain&quot;</source>
        <translation>non è né &quot;classic&quot; né &quot;plain&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; non è un numero</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;suffix&quot;</source>
        <translation>non è né &quot;classic&quot; né &quot;suffix&quot;</translation>
    </message>
</context>
<context>
    <name>StoreCopier</name>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
</context>
<context>
    <name>StoreErrorMessage</name>
    <message>
        <source>This group name already exists. Name must be unique. Record was NOT added.</source>
        <translation>Questo nome di gruppo esiste già. Il nome deve essere univoco. Il record NON è stato aggiunto.</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT added</source>
        <translation>Errore durante la modifica del record. Il record NON è stato aggiunto</translation>
    </message>
    <message>
        <source>This group name already exists. Name must be unique. Record was NOT modified.</source>
        <translation>Questo nome di gruppo esiste già. Il nome deve essere univoco. Il record NON è stato modificato.</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT modified</source>
        <translation>Errore durante la modifica del record. Il record NON è stato modificato</translation>
    </message>
    <message>
        <source>Error editing the record. The record was NOT deleted</source>
        <translation>Errore durante la modifica del record. Il record NON è stato eliminato</translation>
    </message>
    <message>
        <source>No Category Entered !</source>
        <translation>Nessuna categoria inserita!</translation>
    </message>
    <message>
        <source>Category Not Found !</source>
        <translation>Categoria non trovata!</translation>
    </message>
    <message>
        <source>No record found.</source>
        <translation>Nessun record trovato.</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
</context>
<context>
    <name>SupportPictures</name>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>No e-mail program could be started. Write to:<byte value="xd"/>
%1</source>
        <translation>Impossibile avviare un programma di posta elettronica. Scrivere a:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TextFilters</name>
    <message>
        <source>The | symbol is not allowed</source>
        <translation>Il simbolo | non è consentito</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Auction Shortcuts</source>
        <translation>Collegamenti rapidi aste</translation>
    </message>
    <message>
        <source>eBay - Main Page</source>
        <translation>eBay - Home page</translation>
    </message>
    <message>
        <source>My eBay</source>
        <translation>Il mio eBay</translation>
    </message>
    <message>
        <source>eBay Categories</source>
        <translation>Categorie eBay</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Open New Web Browser</source>
        <translation>Apri una nuova finestra del browser</translation>
    </message>
    <message>
        <source>eBay User Check</source>
        <translation>Verifica utente eBay</translation>
    </message>
    <message>
        <source>eBay User Name:</source>
        <translation>Nome utente eBay:</translation>
    </message>
    <message>
        <source>Get User Info</source>
        <translation>Mostra info utente</translation>
    </message>
    <message>
        <source>Import and Export Group Searches ... </source>
        <translation>Importa ed esporta i gruppi di ricerche ... </translation>
    </message>
    <message>
        <source>Import Data ...</source>
        <translation>Importa dati ...</translation>
    </message>
    <message>
        <source>Export Data ...</source>
        <translation>Esporta dati ...</translation>
    </message>
    <message>
        <source>Auction Site</source>
        <translation>Sito d&apos;aste</translation>
    </message>
    <message>
        <source>Today&apos;s site</source>
        <translation>Sito attuale</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Today&apos;s site: the addresses the auction site answers today.
Classic: the addresses of the site&apos;s earlier years.</source>
        <translation>Sito attuale: gli indirizzi a cui il sito d&apos;aste risponde oggi.
Classico: gli indirizzi degli anni passati del sito.</translation>
    </message>
    <message>
        <source>Site addresses:</source>
        <translation>Indirizzi del sito:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>The windows take the language when Bidwren starts again.</source>
        <translation>Le finestre cambiano lingua al prossimo avvio di Bidwren.</translation>
    </message>
    <message>
        <source>Tools browser</source>
        <translation>Browser degli strumenti</translation>
    </message>
    <message>
        <source>The user check page could not be written to &quot;%1&quot; (%2).</source>
        <translation>Impossibile scrivere la pagina di verifica utente in &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Open Data Import</source>
        <translation>Apri importazione dati</translation>
    </message>
    <message>
        <source>Open Data Export</source>
        <translation>Apri esportazione dati</translation>
    </message>
    <message>
        <source>This will close the program. do you want to continue?</source>
        <translation>Il programma verrà chiuso. Continuare?</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be started. Please check that it is in the program folder (%2).</source>
        <translation>Impossibile avviare il programma &quot;%1&quot;. Verificare che si trovi nella cartella del programma (%2).</translation>
    </message>
</context>
<context>
    <name>TrackedAuctionModel</name>
    <message>
        <source>%1 (site time)</source>
        <translation>%1 (ora del sito)</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminata</translation>
    </message>
    <message>
        <source>%1d %2</source>
        <translation>%1 g %2</translation>
    </message>
    <message>
        <source>The auction&apos;s page named no end time: double-click to type it in your computer&apos;s time.</source>
        <translation>La pagina dell&apos;asta non indicava l&apos;ora di fine: fare doppio clic per inserirla nell&apos;ora del proprio computer.</translation>
    </message>
    <message>
        <source>Site time: %1</source>
        <translation>Ora del sito: %1</translation>
    </message>
    <message>
        <source>Track Date</source>
        <translation>Osservata dal</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Item Number</source>
        <translation>Numero oggetto</translation>
    </message>
    <message>
        <source>End Date (Local Time)</source>
        <translation>Data di fine (ora locale)</translation>
    </message>
    <message>
        <source>End Date (eBay Time)</source>
        <translation>Data di fine (ora eBay)</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>enter end time</source>
        <translation>inserire l&apos;ora di fine</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>ViewTrackTab</name>
    <message>
        <source>Auction page navigation</source>
        <translation>Navigazione della pagina dell&apos;asta</translation>
    </message>
    <message>
        <source>Track Auction</source>
        <translation>Osserva asta</translation>
    </message>
    <message>
        <source>Side browse mode</source>
        <translation>Vista con pannello laterale</translation>
    </message>
    <message>
        <source>Full browse mode</source>
        <translation>Vista completa</translation>
    </message>
    <message>
        <source>View Seller&apos;s ... </source>
        <translation>Mostra del venditore ... </translation>
    </message>
    <message>
        <source>Other Items</source>
        <translation>Altri oggetti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Auction List:</source>
        <translation>Elenco aste:</translation>
    </message>
    <message>
        <source>Just Looking</source>
        <translation>Solo visti</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Osservate</translation>
    </message>
    <message>
        <source>Auction Items:</source>
        <translation>Oggetti all&apos;asta:</translation>
    </message>
    <message>
        <source>Tracked auctions page</source>
        <translation>Pagina delle aste osservate</translation>
    </message>
    <message>
        <source>Delete Selected Auction</source>
        <translation>Elimina l&apos;asta selezionata</translation>
    </message>
    <message>
        <source>Tracked auctions</source>
        <translation>Aste osservate</translation>
    </message>
    <message>
        <source>View Auction</source>
        <translation>Visualizza asta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Alert (minutes before end):</source>
        <translation>Avviso (minuti prima della fine):</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Auction Item:</source>
        <translation>Oggetto all&apos;asta:</translation>
    </message>
    <message>
        <source>Auction   </source>
        <translation>Asta   </translation>
    </message>
    <message>
        <source>Seller&apos;s Other Items   </source>
        <translation>Altri oggetti del venditore   </translation>
    </message>
    <message>
        <source>Seller&apos;s Feedback   </source>
        <translation>Feedback del venditore   </translation>
    </message>
    <message>
        <source>Auction</source>
        <translation>Asta</translation>
    </message>
    <message>
        <source>Seller&apos;s other items</source>
        <translation>Altri oggetti del venditore</translation>
    </message>
    <message>
        <source>Seller&apos;s feedback</source>
        <translation>Feedback del venditore</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Spedizione</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Fai un&apos;offerta</translation>
    </message>
    <message>
        <source>Bookmark the currently displayed auction or web page </source>
        <translation>Aggiungi ai segnalibri l&apos;asta o la pagina web visualizzata </translation>
    </message>
    <message>
        <source>Delete the link to this bookmark </source>
        <translation>Elimina il collegamento di questo segnalibro </translation>
    </message>
    <message>
        <source>Display the selected auction or web page </source>
        <translation>Visualizza l&apos;asta o la pagina web selezionata </translation>
    </message>
    <message>
        <source>Double click to display the selected auction or web page  </source>
        <translation>Fare doppio clic per visualizzare l&apos;asta o la pagina web selezionata  </translation>
    </message>
    <message>
        <source>Minutes before a tracked auction ends at which Bidwren tells you; Off for no alert </source>
        <translation>Minuti prima della fine di un&apos;asta osservata in cui Bidwren avvisa; Disattivato per nessun avviso </translation>
    </message>
</context>
<context>
    <name>WatchNotifier</name>
    <message>
        <source>%1 - New auctions of watched groups</source>
        <translation>%1 - Nuove aste dei gruppi monitorati</translation>
    </message>
    <message>
        <source>1 new item for %1</source>
        <translation>1 nuovo oggetto per %1</translation>
    </message>
    <message>
        <source>%1 new items for %2</source>
        <translation>%1 nuovi oggetti per %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Show New Items</source>
        <translation>Mostra nuovi oggetti</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>watching again</source>
        <translation>di nuovo monitorato</translation>
    </message>
    <message>
        <source>findings dropped: the search store could not be written</source>
        <translation>risultati scartati: impossibile scrivere nell&apos;archivio delle ricerche</translation>
    </message>
    <message>
        <source>stopped at %1: the site asks to sign in or for a robot check; run the group&apos;s search to watch again</source>
        <translation>interrotto alle %1: il sito chiede di accedere o una verifica anti-robot; avviare la ricerca del gruppo per riprendere il monitoraggio</translation>
    </message>
    <message>
        <source>no results read, next try %1</source>
        <translation>nessun risultato letto, prossimo tentativo alle %1</translation>
    </message>
    <message>
        <source>site not reached, next try %1</source>
        <translation>sito non raggiunto, prossimo tentativo alle %1</translation>
    </message>
    <message>
        <source>checked %1, nothing new</source>
        <translation>controllato alle %1, niente di nuovo</translation>
    </message>
    <message>
        <source>checked %1, 1 new</source>
        <translation>controllato alle %1, 1 nuovo oggetto</translation>
    </message>
    <message>
        <source>checked %1, %2 new</source>
        <translation>controllato alle %1, %2 nuovi oggetti</translation>
    </message>
</context>
<context>
    <name>WatchSettingsBox</name>
    <message>
        <source>Watching</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Watch this group</source>
        <translation>Monitora questo gruppo</translation>
    </message>
    <message>
        <source>Re-run this group&apos;s searches in the background while Bidwren runs and show what is new </source>
        <translation>Ripete in background le ricerche di questo gruppo mentre Bidwren è aperto e mostra le novità </translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Watch interval in minutes</source>
        <translation>Intervallo di monitoraggio in minuti</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Ogni:</translation>
    </message>
</context>
<context>
    <name>WatchStore</name>
    <message>
        <source>The search store could not be updated to keep watched searches: %1</source>
        <translation>Impossibile aggiornare l&apos;archivio delle ricerche per conservare le ricerche monitorate: %1</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>This address is not a web page and is not opened:<byte value="xd"/>
%1</source>
        <translation>Questo indirizzo non è una pagina web e non viene aperto:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Auction Not Opened</source>
        <translation>Asta non aperta</translation>
    </message>
</context>
<context>
    <name>frm_EditKeywords</name>
    <message>
        <source>Edit Search Keywords</source>
        <translation>Modifica parole chiave di ricerca</translation>
    </message>
    <message>
        <source>Keyword List:</source>
        <translation>Elenco parole chiave:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_About</name>
    <message>
        <source>About Bidwren</source>
        <translation>Informazioni su Bidwren</translation>
    </message>
    <message>
        <source>Bidwren logo</source>
        <translation>Logo di Bidwren</translation>
    </message>
    <message>
        <source> This software is not affiliated or endorsed by eBay.</source>
        <translation> Questo software non è affiliato a eBay né approvato da eBay.</translation>
    </message>
    <message>
        <source> WARNING:</source>
        <translation> ATTENZIONE:</translation>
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
        <translation>Nome categoria:</translation>
    </message>
    <message>
        <source>Category Number:</source>
        <translation>Numero categoria:</translation>
    </message>
    <message>
        <source>Reset Fields</source>
        <translation>Svuota campi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Major Category:</source>
        <translation>Categoria principale:</translation>
    </message>
    <message>
        <source>Sub-Category:</source>
        <translation>Sottocategoria:</translation>
    </message>
    <message>
        <source>Category page navigation</source>
        <translation>Navigazione delle pagine delle categorie</translation>
    </message>
    <message>
        <source>eBay Category Lookup</source>
        <translation>Cerca categorie eBay</translation>
    </message>
    <message>
        <source>Select the major eBay category that you want.</source>
        <translation>Selezionare la categoria principale eBay desiderata.</translation>
    </message>
    <message>
        <source>Double-click on a sub-category number to select it.</source>
        <translation>Fare doppio clic sul numero di una sottocategoria per selezionarla.</translation>
    </message>
    <message>
        <source>Highlight and drag a sub-category name to the Catgory Name textbox.</source>
        <translation>Evidenziare il nome di una sottocategoria e trascinarlo nella casella &quot;Nome categoria&quot;.</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_DBedit</name>
    <message>
        <source>Search Manager - Multiple Search</source>
        <translation>Gestione ricerche - Ricerca multipla</translation>
    </message>
    <message>
        <source>Search Manager  - Single Search</source>
        <translation>Gestione ricerche - Ricerca singola</translation>
    </message>
    <message>
        <source>Search Manager - Save Quick Search</source>
        <translation>Gestione ricerche - Salva ricerca rapida</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opzioni di testo</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>Search Text:</source>
        <translation>Testo da cercare:</translation>
    </message>
    <message>
        <source>Word Options</source>
        <translation>Opzioni parole</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Tutte le parole</translation>
    </message>
    <message>
        <source>Any words</source>
        <translation>Almeno una parola</translation>
    </message>
    <message>
        <source>Exact phrase</source>
        <translation>Frase esatta</translation>
    </message>
    <message>
        <source>Text to Search</source>
        <translation>Dove cercare</translation>
    </message>
    <message>
        <source>Title Only</source>
        <translation>Solo titolo</translation>
    </message>
    <message>
        <source>Title &amp;&amp; Description</source>
        <translation>Titolo &amp;&amp; descrizione</translation>
    </message>
    <message>
        <source>Search auction title only </source>
        <translation>Cerca solo nel titolo dell&apos;asta </translation>
    </message>
    <message>
        <source>Search auction title AND description </source>
        <translation>Cerca nel titolo E nella descrizione dell&apos;asta </translation>
    </message>
    <message>
        <source>Exclude Text:</source>
        <translation>Escludi testo:</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>Opzioni di base</translation>
    </message>
    <message>
        <source>Type of Search:</source>
        <translation>Tipo di ricerca:</translation>
    </message>
    <message>
        <source>Buy It Now - items only</source>
        <translation>Solo oggetti Compralo Subito</translation>
    </message>
    <message>
        <source>Seller Accepts PayPal Payment</source>
        <translation>Il venditore accetta PayPal</translation>
    </message>
    <message>
        <source>Auction Category:</source>
        <translation>Categoria dell&apos;asta:</translation>
    </message>
    <message>
        <source>Select a major eBay category</source>
        <translation>Seleziona una categoria principale eBay</translation>
    </message>
    <message>
        <source>Major eBay category</source>
        <translation>Categoria principale eBay</translation>
    </message>
    <message>
        <source>Enter a specific eBay category number</source>
        <translation>Inserisci il numero di una categoria eBay specifica</translation>
    </message>
    <message>
        <source>Category Name (required):</source>
        <translation>Nome categoria (obbligatorio):</translation>
    </message>
    <message>
        <source>Category Number (required):</source>
        <translation>Numero categoria (obbligatorio):</translation>
    </message>
    <message>
        <source>Lookup eBay Category ...</source>
        <translation>Cerca categoria eBay ...</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Price Range</source>
        <translation>Fascia di prezzo</translation>
    </message>
    <message>
        <source>Min $</source>
        <translation>Min $</translation>
    </message>
    <message>
        <source>Max $</source>
        <translation>Max $</translation>
    </message>
    <message>
        <source>Auction Location</source>
        <translation>Posizione dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a Group &gt;&gt;&gt;&gt;&gt;</source>
        <translation>Seleziona un gruppo &gt;&gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Select a group</source>
        <translation>Selezionare un gruppo</translation>
    </message>
    <message>
        <source>Search Group Required</source>
        <translation>Gruppo di ricerca obbligatorio</translation>
    </message>
    <message>
        <source>Category Name and Category Number are required.</source>
        <translation>Nome categoria e numero categoria sono obbligatori.</translation>
    </message>
    <message>
        <source>Blank Fields not Allowed</source>
        <translation>Campi vuoti non consentiti</translation>
    </message>
    <message>
        <source>Category Number must be a numeric value.</source>
        <translation>Il numero categoria deve essere un valore numerico.</translation>
    </message>
    <message>
        <source>Category Number Field</source>
        <translation>Campo numero categoria</translation>
    </message>
    <message>
        <source>No Search Phrase Entered!  Blank entry NOT allowed</source>
        <translation>Nessuna frase di ricerca inserita!  Una voce vuota NON è consentita</translation>
    </message>
    <message>
        <source>Record NOT Saved</source>
        <translation>Record NON salvato</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Help</name>
    <message>
        <source>Bidwren - Help</source>
        <translation>Bidwren - Guida</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Splash</name>
    <message>
        <source> WARNING:</source>
        <translation> ATTENZIONE:</translation>
    </message>
</context>
<context>
    <name>frm_bwn2_ExportData</name>
    <message>
        <source>Auction Export Data</source>
        <translation>Esportazione dati aste</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Select the directory where you want to save your data  (example:  c:\temp\ )</source>
        <translation>Selezionare la cartella in cui salvare i dati  (esempio:  c:\temp\ )</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Backup Directory:</source>
        <translation>Cartella di backup:</translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Click to backup your data to the selected directory:</source>
        <translation>Fare clic per salvare una copia dei dati nella cartella selezionata:</translation>
    </message>
    <message>
        <source>Make Backup Copy</source>
        <translation>Crea copia di backup</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Avanzamento del backup</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Follow the steps below to save a backup copy of your auction searches and tracking.</source>
        <translation>Seguire i passaggi qui sotto per salvare una copia di backup delle ricerche di aste e delle aste osservate.</translation>
    </message>
    <message>
        <source>Error with drive selection. Check the device</source>
        <translation>Errore nella selezione dell&apos;unità. Controllare il dispositivo</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Errore dell&apos;unità</translation>
    </message>
    <message>
        <source>%1 of %2 MB copied</source>
        <translation>%1 di %2 MB copiati</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Verifica della copia ...</translation>
    </message>
    <message>
        <source>Your data was succesfully copied to:  <byte value="xd"/>
<byte value="xd"/>
DIRECTORY:  %1<byte value="xd"/>
FILENAME:  %2</source>
        <translation>I dati sono stati copiati correttamente in:  <byte value="xd"/>
<byte value="xd"/>
CARTELLA:  %1<byte value="xd"/>
NOME FILE:  %2</translation>
    </message>
    <message>
        <source>Data Files Exported</source>
        <translation>File di dati esportati</translation>
    </message>
    <message>
        <source>There was an error exporting the %1 file to:  %2</source>
        <translation>Si è verificato un errore durante l&apos;esportazione del file %1 in:  %2</translation>
    </message>
    <message>
        <source>Error Exporting File %1</source>
        <translation>Errore nell&apos;esportazione del file %1</translation>
    </message>
    <message>
        <source>Some data files may NOT have been exported!<byte value="xd"/>
<byte value="xd"/>
The export was either cancelled or an error occured during the export.<byte value="xd"/>
<byte value="xd"/>
The data will remain in the grid until a succesful export has been completed.</source>
        <translation>Alcuni file di dati potrebbero NON essere stati esportati!<byte value="xd"/>
<byte value="xd"/>
L&apos;esportazione è stata annullata oppure si è verificato un errore durante l&apos;esportazione.<byte value="xd"/>
<byte value="xd"/>
I dati restano nella tabella finché un&apos;esportazione non viene completata correttamente.</translation>
    </message>
    <message>
        <source>Error: Data Files Not Exported</source>
        <translation>Errore: file di dati non esportati</translation>
    </message>
</context>
<context>
    <name>frm_bwn2_NewMain</name>
    <message>
        <source>  Search</source>
        <translation>  Cerca</translation>
    </message>
    <message>
        <source>  Browse</source>
        <translation>  Sfoglia</translation>
    </message>
    <message>
        <source>  View &amp;&amp; Track</source>
        <translation>  Vedi &amp;&amp; Osserva</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovi</translation>
    </message>
    <message>
        <source>Email Questions &amp; Feedback ...</source>
        <translation>Domande e commenti via email ...</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Informazioni ...</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Guida ...</translation>
    </message>
</context>
<context>
    <name>frm_bwn_db_converter</name>
    <message>
        <source>%1 text cut to the length its column allows</source>
        <translation>%1 testo accorciato alla lunghezza consentita dalla sua colonna</translation>
    </message>
    <message>
        <source>%1 texts cut to the length their column allows</source>
        <translation>%1 testi accorciati alla lunghezza consentita dalla loro colonna</translation>
    </message>
    <message>
        <source>%1 value left out (its column could not hold it; the column default was used)</source>
        <translation>%1 valore omesso (la sua colonna non poteva contenerlo; è stato usato il valore predefinito della colonna)</translation>
    </message>
    <message>
        <source>%1 values left out (their column could not hold them; the column default was used)</source>
        <translation>%1 valori omessi (la loro colonna non poteva contenerli; è stato usato il valore predefinito della colonna)</translation>
    </message>
    <message>
        <source>%1 row refused by the current version (not copied)</source>
        <translation>%1 riga rifiutata dalla versione attuale (non copiata)</translation>
    </message>
    <message>
        <source>%1 rows refused by the current version (not copied)</source>
        <translation>%1 righe rifiutate dalla versione attuale (non copiate)</translation>
    </message>
    <message>
        <source>Bidwren - Search Copier 2.0</source>
        <translation>Bidwren - Copia ricerche 2.0</translation>
    </message>
    <message>
        <source>1. Old Search Database</source>
        <translation>1. Vecchio database delle ricerche</translation>
    </message>
    <message>
        <source>View Old Data</source>
        <translation>Mostra dati vecchi</translation>
    </message>
    <message>
        <source>2. New Search Database</source>
        <translation>2. Nuovo database delle ricerche</translation>
    </message>
    <message>
        <source>View New Data</source>
        <translation>Mostra dati nuovi</translation>
    </message>
    <message>
        <source>3. Copy Searches &gt;&gt;</source>
        <translation>3. Copia ricerche &gt;&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation>Avanzamento della copia</translation>
    </message>
    <message>
        <source>Copying %1: %2 of %3 rows</source>
        <translation>Copia di %1: %2 di %3 righe</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lettura di %1 ...</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Posizione del file:</translation>
    </message>
    <message>
        <source>Double click to select a directory </source>
        <translation>Fare doppio clic per selezionare una cartella </translation>
    </message>
    <message>
        <source>Directory list</source>
        <translation>Elenco cartelle</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Categories &amp;&amp; Search Text:</source>
        <translation>Categorie &amp;&amp; testo di ricerca:</translation>
    </message>
    <message>
        <source>Could not find the file:  %1   <byte value="xd"/>
in directory:  %2</source>
        <translation>Impossibile trovare il file:  %1   <byte value="xd"/>
nella cartella:  %2</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Copy was NOT successful. Check location of files.</source>
        <translation>La copia NON è riuscita. Controllare la posizione dei file.</translation>
    </message>
    <message>
        <source>Error Copying Searches</source>
        <translation>Errore durante la copia delle ricerche</translation>
    </message>
    <message>
        <source>Your old searches have been successfully copied into your current version.</source>
        <translation>Le vecchie ricerche sono state copiate correttamente nella versione attuale.</translation>
    </message>
    <message>
        <source>Auction Search Import</source>
        <translation>Importazione ricerche d&apos;aste</translation>
    </message>
    <message>
        <source>Copy was NOT successful for every table.<byte value="xd"/>
These tables could not be copied and were left as they were:  %1</source>
        <translation>La copia NON è riuscita per tutte le tabelle.<byte value="xd"/>
Queste tabelle non sono state copiate e sono rimaste invariate:  %1</translation>
    </message>
    <message>
        <source>Your old searches have been copied into your current version, but not all of them as they were.</source>
        <translation>Le vecchie ricerche sono state copiate nella versione attuale, ma non tutte così com&apos;erano.</translation>
    </message>
</context>
</TS>
