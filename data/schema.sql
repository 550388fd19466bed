-- The search store. Group names are unique in any letter case; phrases follow their group on
-- rename and delete; keys grow and are never reused, so that key order is the order of adding.
PRAGMA foreign_keys = ON;
PRAGMA journal_mode = DELETE;

CREATE TABLE search_category (
  category_id   INTEGER PRIMARY KEY AUTOINCREMENT,
  category_name TEXT NOT NULL COLLATE NOCASE UNIQUE
);

CREATE TABLE search_Phrase (
  phrase_id     INTEGER PRIMARY KEY AUTOINCREMENT,
  category_name TEXT NOT NULL COLLATE NOCASE DEFAULT ''
                REFERENCES search_category (category_name) ON UPDATE CASCADE ON DELETE CASCADE,
  phrase_1      TEXT NOT NULL DEFAULT '',
  word_option   INTEGER NOT NULL DEFAULT 1 CHECK (word_option BETWEEN -32768 AND 32767),
  title_desc    INTEGER NOT NULL DEFAULT 0,
  text_exc      TEXT NOT NULL DEFAULT '',
  web_site      TEXT NOT NULL DEFAULT '',
  buy_it_now    INTEGER NOT NULL DEFAULT 0,
  paypal        INTEGER NOT NULL DEFAULT 0,
  category      TEXT NOT NULL DEFAULT '',
  price_min     TEXT NOT NULL DEFAULT '',
  price_max     TEXT NOT NULL DEFAULT '',
  region        TEXT NOT NULL DEFAULT '',
  country       TEXT NOT NULL DEFAULT ''
);
CREATE INDEX search_Phrase_category ON search_Phrase (category_name);

-- Dates are ISO 8601 text (yyyy-MM-ddTHH:mm:ss.zzz), which sorts and reads back exactly.
CREATE TABLE Auction_Track (
  track_id      INTEGER PRIMARY KEY AUTOINCREMENT,
  bookmark_date TEXT NOT NULL DEFAULT '',
  Title         TEXT NOT NULL DEFAULT '' CHECK (length(Title) <= 255),
  URL           TEXT NOT NULL DEFAULT '',
  item_number   TEXT NOT NULL DEFAULT '' CHECK (length(item_number) <= 255),
  end_date      TEXT NOT NULL DEFAULT ''
);
