/*
 * Declares Top, which Stray and Spelled include and call as their result.
 */
#pragma once
int Top();
