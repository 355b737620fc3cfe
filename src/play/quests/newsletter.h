// The newsletter, NEWSLETT.TXT, as a list of articles to choose from.
#pragma once

void ShowNewsletter();
