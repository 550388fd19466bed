Bidwren resource file: site list, US categories, regions, countries and the pieces of the eBay search address.

<site>
11
ebay
ebay - stores
--- eBay members and items ---
ebay - seller
ebay - buyer
ebay - item number
--- other auction sites ---
half.com
amazon - auctions
amazon - zshops
yahoo - auctions
</site>

<ebay_cat>
35
-1,All eBay Categories
20081,Antiques
550,Art
2984,Baby
267,Books
12576,Business & Industrial
625,Cameras & Photo
15032,Cell Phones & PDAs
11450,Clothing, Shoes & Accessories
11116,Coins
1,Collectibles
58058,Computers & Networking
293,Consumer Electronics
14339,Crafts
237,Dolls & Bears
11232,DVDs & Movies
6000,eBay Motors
45100,Entertainment Memorabilia
31411,Gift Certificates
26395,Health & Beauty
11700,Home & Garden
281,Jewelry & Watches
11233,Music
619,Musical Instruments
870,Pottery & Glass
10542,Real Estate
316,Specialty Services
382,Sporting Goods
64482,Sports Mem, Cards & Fan Shop
260,Stamps
1305,Tickets
220,Toys & Hobbies
3252,Travel
1249,Video Games
99,Everything Else
</ebay_cat>

<ebay_region>
26
-1,All eBay Regions
1,Atlanta
2,Boston
3,Chicago
4,Cleveland
5,Dallas-Fort Worth
6,Denver
7,Detroit
8,Houston
9,Indianapolis
10,Kansas City
11,Los Angeles
12,Miami
13,Milwaukee
14,Minneapolis-St. Paul
15,New York
16,Philadelphia
17,Phoenix
18,Pittsburgh
19,Portland
20,Sacramento
21,St. Louis
22,San Diego
23,San Francisco Bay Area
24,Seattle-Tacoma
25,Washington DC-Baltimore
</ebay_region>

<ebay_country>
24
1,United States
2,Canada
3,United Kingdom
15,Australia
16,Austria
23,Belgium
41,China
47,Denmark
70,Finland
71,France
77,Germany
92,Hong Kong
99,Ireland
101,Italy
104,Japan
146,Netherlands
149,New Zealand
154,Norway
167,Poland
180,Singapore
186,Spain
192,Sweden
193,Switzerland
196,Taiwan
</ebay_country>

<ebaytablestart>
eBay search address pieces
base
http://search.ebay.com/search/search.dll?
search_completed_base
http://search-completed.ebay.com/search/search.dll?MfcISAPICommand=GetResult
query
&ht=1&query=
max_records_per_page
&frpp=
max_records
&maxRecordsReturned=300
min_price
&saprclo=
max_price
&saprchi=
sort_prop_end_date
&SortProperty=MetaEndSort
sort_prop_start_date
&SortProperty=MetaNewSort
sort_prop_low_price
&SortProperty=MetaLowestPriceSort
sort_prop_high_price
&SortProperty=MetaHighestPriceSort
title_and_description
&srchdesc=y
category
&sacat=
region
&sargn=
country
&salic=
exclude
&exclude=
<ebaytableend>
end of eBay search address pieces

Ampersand
%26
Quotes
%22
Exclaimation
%21
Carrot_Symbol
%5E
Left_Paren
%28
Right_Paren
%29
Plus_Sign
%2B
Equal_Sign
%3D
Tilda
%7E
Left_Bracket
%7B
Right_Bracket
%7D
Left_SquareBracket
%5B
Right_SquareBracket
%5D
Pipe_Symbol
%7C
BackSlash
%5C
Colon
%3A
SemiColon
%3B
Apostrophe
%27
LessThan
%3C
GreaterThan
%3E
Comma
%2C
QuestionMark
%3F
Backwords_Single_Quote
%60
Dollar_Sign
%24
