"""Every module here computes sources that would be tedious to write. It has:

INPUTS             the files and folders that it reads, from the project's root; it runs where they all exist
generate(project)  returns {source name: text}, such as {"art/rigs/island/main.rig": ...}

The steps treat those texts just like files of these names. A generator reads its own inputs through project.root.
"""
