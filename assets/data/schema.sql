-- The tables of data.db. The other files in this folder fill them, in name order.

CREATE TABLE Boss (
    id      INTEGER PRIMARY KEY,  -- Define::BossID, which is also the fighting order
    level   INTEGER NOT NULL,     -- in round 0; every further round adds 260
    name    TEXT    NOT NULL,
    imgName TEXT    NOT NULL      -- picture under Texture/Game/Boss/
);

CREATE TABLE Equipment (
    id           INTEGER PRIMARY KEY,  -- kept in saves, so never renumber a row
    level        INTEGER NOT NULL,     -- in round 0; every further round adds 100
    name         TEXT    NOT NULL,
    imgName      TEXT    NOT NULL,     -- picture under Texture/Game/Item/<slot, or Suit>/
    type         INTEGER NOT NULL CHECK (type BETWEEN 1 AND 4),  -- weapon, armour, boots, ring
    isFind       INTEGER NOT NULL CHECK (isFind IN (0, 1)),      -- whether a search can turn it up
    suitID       INTEGER NOT NULL DEFAULT 0,                     -- Define::SuitID, or 0
    -- The player's sort number and enhancement: an item starts with neither.
    "order"      INTEGER NOT NULL DEFAULT 0 CHECK ("order" = 0),
    enhanceLevel INTEGER NOT NULL DEFAULT 0 CHECK (enhanceLevel = 0),
    minRound     INTEGER NOT NULL DEFAULT 0                      -- first round that drops a set item
);

-- One row per material; the rows that share an itemID are one recipe.
CREATE TABLE Formula (
    id         INTEGER PRIMARY KEY,
    itemID     INTEGER NOT NULL REFERENCES Equipment (id),
    meterialID INTEGER NOT NULL REFERENCES Equipment (id)
);

CREATE TABLE SpecialProp (
    id     INTEGER PRIMARY KEY,
    itemID INTEGER NOT NULL REFERENCES Equipment (id),
    type   INTEGER NOT NULL CHECK (type BETWEEN 1 AND 4),  -- Define::PropType
    num    INTEGER NOT NULL
);
