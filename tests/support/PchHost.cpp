// Builds the precompiled header that the single-file test programs share.
int main()
{
    return 0;
}
