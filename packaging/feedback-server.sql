-- The feedback server's tables, for MariaDB or MySQL. Load it into the feedback database
-- as an administrator, after making the sending account, for example:
--   CREATE DATABASE drillyard_feedback CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
--   CREATE USER 'bugsender'@'%' IDENTIFIED BY '<password>';
--   USE drillyard_feedback;
--   SOURCE feedback-server.sql;
-- The program only inserts rows; the account may do nothing else. A bug report carries up to
-- three screenshots as base64 text, so the server must take packets of 64 MB
-- (max_allowed_packet = 64M in the server's configuration).

CREATE TABLE IF NOT EXISTS featreqs (
  id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `date` VARCHAR(16) NOT NULL,
  appname VARCHAR(64) NOT NULL,
  appversion VARCHAR(32) NOT NULL,
  description LONGTEXT NOT NULL,
  email LONGTEXT NOT NULL,
  status VARCHAR(16) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS bugreports (
  id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `date` VARCHAR(16) NOT NULL,
  appname VARCHAR(64) NOT NULL,
  appversion VARCHAR(32) NOT NULL,
  whataction LONGTEXT NOT NULL,
  whatsequence LONGTEXT NOT NULL,
  whatresult LONGTEXT NOT NULL,
  thumbnail1 LONGTEXT NOT NULL,
  thumbnail2 LONGTEXT NOT NULL,
  thumbnail3 LONGTEXT NOT NULL,
  email LONGTEXT NOT NULL,
  status VARCHAR(16) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

GRANT INSERT ON featreqs TO 'bugsender'@'%';
GRANT INSERT ON bugreports TO 'bugsender'@'%';
